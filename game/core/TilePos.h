// A tile of the staggered isometric grid, and the ways to step from one tile to another.
#pragma once

#include <compare>

// The eight neighbours of a tile. Odd rows sit half a tile to the right of even rows.
enum class TileDirection { UpLeft, UpRight, DownRight, DownLeft, Up, Down, Left, Right };

// An offset along the two diagonals: axis a runs down-left on the screen, axis b down-right.
struct IsoSteps {
    int a = 0;
    int b = 0;

    constexpr bool operator==(const IsoSteps&) const = default;
};

// Column and row. (0, 0) lies far outside every room, so the game also uses it for "nowhere".
struct TilePos {
    int x = 0;
    int y = 0;

    constexpr auto operator<=>(const TilePos&) const = default;

    constexpr bool isOddRow() const { return (y & 1) != 0; }

    // The tile `a` steps down-left and `b` steps down-right of this one.
    constexpr TilePos shifted(int a, int b) const { return {(halfColumn() + b - a) >> 1, y + a + b}; }

    // The inverse of shifted().
    constexpr IsoSteps stepsTo(TilePos other) const {
        const int across = other.halfColumn() - halfColumn();
        const int down = other.y - y;
        return {(down - across) / 2, (down + across) / 2};
    }

    constexpr TilePos neighbour(TileDirection direction) const {
        switch (direction) {
            case TileDirection::UpLeft: return shifted(0, -1);
            case TileDirection::UpRight: return shifted(-1, 0);
            case TileDirection::DownRight: return shifted(0, 1);
            case TileDirection::DownLeft: return shifted(1, 0);
            case TileDirection::Up: return shifted(-1, -1);
            case TileDirection::Down: return shifted(1, 1);
            case TileDirection::Left: return shifted(1, -1);
            case TileDirection::Right: return shifted(-1, 1);
        }
        return *this;
    }

private:
    // y & 1 rather than y % 2: rows above the map alternate like the others, as the grid's own shape has it.
    constexpr int halfColumn() const { return 2 * x + (y & 1); }
};

// The room table measures every room in diagonal steps from this tile.
inline constexpr TilePos kShopOrigin{17, 29};
