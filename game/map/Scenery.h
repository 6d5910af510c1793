// What lies round the rooms of a map: ground tiles, the pieces of its backdrop picture, and free-standing decorations.
// The baker reads the same plans to cut the backdrop, so nothing here may depend on the engine.
#pragma once

#include "game/core/TilePos.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

// Behind all characters, or sorted by depth among them.
enum class SceneryDepth { Back, Front };

struct SceneryPiece {
    int picture = 0;
    SceneryDepth depth{};
    TilePos tile;
    bool mirrored = false;
};

struct GroundSymbol {
    char symbol;
    int kind;
};

// A walkable kind that borrows the picture of another.
struct GroundAlias {
    int kind;
    int picture;
};

// A backdrop piece that stands elsewhere than its band and column say.
struct MovedPiece {
    int picture;
    TilePos tile;
};

struct Scenery {
    static constexpr int kFirstBackdropPicture = 2002;
    static constexpr int kRowsPerBand = 4;
    static constexpr int kLastBandRow = 82;

    const char* picturePrefix;
    int firstGroundPicture;
    int lastGroundPicture;
    std::span<const GroundSymbol> legend;
    std::span<const std::string_view> ground;  // a symbol a tile; a space where the backdrop covers the ground
    std::span<const GroundAlias> aliases;
    std::span<const int> walkways;            // walkable kinds besides the aliases
    std::span<const std::string_view> bands;  // a letter a piece: "b" back, "f" front, "." none
    std::span<const MovedPiece> movedPieces;
    std::span<const SceneryPiece> decorations;

    // 0 where there is no ground tile.
    int groundKind(TilePos tile) const {
        const auto entry = std::ranges::find(legend, ground[tile.y][tile.x], &GroundSymbol::symbol);
        return entry == legend.end() ? 0 : entry->kind;
    }

    // Such a tile can be walked on whatever stands on it.
    bool isWalkway(int kind) const {
        return std::ranges::count(aliases, kind, &GroundAlias::kind) + std::ranges::count(walkways, kind) > 0;
    }

    std::vector<SceneryPiece> backdrop() const {
        std::vector<SceneryPiece> pieces;
        int picture = kFirstBackdropPicture;
        for (int band = 0; band < std::ssize(bands); ++band) {
            const int row = band + 1 == std::ssize(bands) ? kLastBandRow : band * kRowsPerBand;
            for (int column = 0; column < std::ssize(bands[band]); ++column, ++picture) {
                const char letter = bands[band][column];
                if (letter == '.') continue;
                const auto moved = std::ranges::find(movedPieces, picture, &MovedPiece::picture);
                pieces.push_back({picture, letter == 'b' ? SceneryDepth::Back : SceneryDepth::Front,
                                  moved == movedPieces.end() ? TilePos{column, row} : moved->tile});
            }
        }
        return pieces;
    }
};

extern const Scenery kHomeScenery;
extern const Scenery kWorkScenery;
