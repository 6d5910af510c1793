#include <gtest/gtest.h>

#include <cctype>

#include "game/character/behaviour/AStar.h"

namespace {

using Tiles = std::vector<TilePos>;
constexpr int kWalker = 7;

// One letter a tile: '.' the street, '#' blocked, 'a' and 'b' rooms, 'g' a garden, a capital that room's door.
AStar::Grid gridOf(const std::vector<std::string>& rows) {
    AStar::Grid grid(kMapColumns * kMapRows);
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            const char letter = rows[y][x];
            const int room = std::isalpha(letter) ? std::tolower(letter) : kNoRoom;
            grid[AStar::indexOf({x, y})] = {letter != '#', std::isupper(letter) != 0, room == kNoRoom || room == 'g',
                                            room};
        }
    }
    return grid;
}

// In walking order, without the repeated first step; empty when there is no way.
Tiles stepsOf(const AStar& search, int id = kWalker) {
    const auto path = search.getSolve(id);
    if (!path) return {};
    EXPECT_EQ(path->back(), path->end()[-2]);
    return {path->rbegin() + 1, path->rend()};
}

TEST(PathFinding, TakesTheFewestStepsAndKeepsToTheDoors) {
    struct Case {
        const char* name;
        std::vector<std::string> map;
        TilePos start, goal;
        Tiles steps;
    };
    const Case cases[] = {
        {"along a row", {"...."}, {0, 0}, {3, 0}, {{1, 0}, {2, 0}, {3, 0}}},
        {"onto its own tile", {".."}, {1, 0}, {1, 0}, {{1, 0}}},
        {"two rows at a time", {".", ".", ".", ".", "."}, {0, 0}, {0, 4}, {{0, 2}, {0, 4}}},
        {"round a block", {".#.", "..."}, {0, 0}, {2, 0}, {{0, 1}, {1, 1}, {2, 0}}},
        {"of equal ways the upper", {"...", "...", ".#.", "..."}, {0, 2}, {2, 2}, {{0, 1}, {1, 1}, {2, 2}}},
        {"blocked goal", {".#"}, {0, 0}, {1, 0}, {}},
        {"goal off the map", {".."}, {0, 0}, {-1, 0}, {}},
        {"no door", {"aa", "bb", "bb"}, {0, 0}, {0, 2}, {}},
        {"down into a door", {"aa", "bB", "bb"}, {0, 0}, {0, 1}, {{1, 0}, {1, 1}, {0, 1}}},
        {"up out of a door", {"aa", "bB", "bb"}, {0, 1}, {0, 0}, {{1, 1}, {1, 0}, {0, 0}}},
        {"never sideways through a door", {"aB"}, {0, 0}, {1, 0}, {}},
        {"never two rows through a door", {"a", "#", "B"}, {0, 0}, {0, 2}, {}},
        {"the garden is open to the street", {".g."}, {0, 0}, {2, 0}, {{1, 0}, {2, 0}}},
        {"a room is not", {".a."}, {0, 0}, {2, 0}, {}},
    };
    for (const Case& test : cases) {
        AStar::Grid grid = gridOf(test.map);
        EXPECT_EQ(stepsOf(AStar(grid, test.start, test.goal)), test.steps) << test.name;
    }
}

TEST(PathFinding, AMarkOpensABlockedTileToItsOwnerAlone) {
    AStar::Grid grid = gridOf({".#"});
    AStar search(grid, {0, 0}, {1, 0});
    EXPECT_TRUE(search.SetOccupideTile(1, 0, kWalker));
    EXPECT_FALSE(search.SetOccupideTile(1, 0, kWalker + 1));
    EXPECT_FALSE(search.SetOccupideTile(kMapColumns, 0, kWalker));
    search.ClearOccupideTile(1, 0, kWalker + 1);

    EXPECT_EQ(stepsOf(search), (Tiles{{1, 0}}));
    EXPECT_EQ(stepsOf(search, kWalker + 1), Tiles{});
    search.ClearOccupideTile(1, 0, kWalker);
    EXPECT_EQ(stepsOf(search), Tiles{});
    EXPECT_EQ(stepsOf(search, AStarNode::kNobody), Tiles{});
}

}  // namespace
