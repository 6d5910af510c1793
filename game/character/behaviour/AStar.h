// Finds a path with the fewest steps between two tiles of the shown map.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/map/MapTypes.h"

class CIsometricMap;

// What a search needs to know of one tile.
struct AStarNode {
    static constexpr int kNobody = -1;

    bool walkable = false;
    bool door = false;
    bool outdoors = true;  // in the garden or outside every room
    int room = kNoRoom;
    int occupant = kNobody;  // the one character who may enter although the tile is blocked
};

class AStar {
public:
    using Grid = std::vector<AStarNode>;  // row by row
    // From the goal back to the first step, and then the first step once more.
    using Path = std::vector<TilePos>;
    // For each walkable tile, the number of its region: the walkable tiles that a walk reaches from it, and only
    // those, share it.
    using Regions = std::vector<int>;
    static Regions regionsOf(const Grid& grid);
    // For each tile, the steps that lead from it, a bit for each TileDirection: worked out once for a grid, so that a
    // search need only look at the tiles a step reaches, and the marks made for the one who walks are noted in them.
    struct TileSteps {
        std::uint8_t allowed = 0;   // onto a tile of the map, as the doors allow
        std::uint8_t walkable = 0;  // of those, onto a walkable tile
        std::uint8_t marked = 0;    // of those, onto a tile marked for someone
    };
    using Steps = std::vector<TileSteps>;
    static Steps stepsOf(const Grid& grid);

    AStar() = default;
    AStar(Grid& grid, Steps& steps, TilePos start, TilePos goal, const Regions* regions = nullptr)
        : m_grid(&grid), m_steps(&steps), m_regions(regions), m_start(start), m_goal(goal) {}

    // Searches on the grid that all searches of this map share, building it if need be.
    void init(CIsometricMap* map, TilePos start, TilePos goal, int id);
    // Call after every change of the map.
    static void resetMapInfo();

    std::optional<Path> getSolve(int id) const;
    // False only where getSolve finds no way, when besides the walkable tiles no more than `opened` are marked for
    // the one who walks: told so from the regions, without searching. Always true on a grid without them.
    bool mayReach(std::span<const TilePos> opened) const;

    bool SetOccupideTile(int x, int y, int id);
    void ClearOccupideTile(int x, int y, int id);

    static constexpr int indexOf(TilePos tile) { return tile.y * kMapColumns + tile.x; }

private:
    AStarNode& node(TilePos tile) const { return (*m_grid)[indexOf(tile)]; }

    // The steps of the walkable tiles that `from` leads to, and of the tiles marked for `id` among the others.
    unsigned openSteps(int from, int id) const;
    void noteMark(TilePos tile, bool marked);

    Grid* m_grid = nullptr;
    Steps* m_steps = nullptr;
    const Regions* m_regions = nullptr;
    TilePos m_start;
    TilePos m_goal;
};
