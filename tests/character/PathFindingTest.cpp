#include <gtest/gtest.h>

#include <cctype>
#include <random>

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

// Told from the regions, a search knows at once whether the walk finds a way, and knows it exactly: on many small
// maps of streets, blocks, rooms, doors and gardens, between any two tiles, with tiles here and there opened to the
// walker.
TEST(PathFinding, TheRegionsTellAtOnceWhetherTheWalkFindsAWay) {
    constexpr int kMaps = 300, kTrials = 20, kMostOpened = 4, kColumns = 9, kRows = 14;
    constexpr std::string_view kLetters = "....#a.AbBg";
    std::mt19937 chance(7);
    const auto below = [&](int end) { return std::uniform_int_distribution<int>(0, end - 1)(chance); };
    const auto anyTile = [&] { return TilePos{below(kColumns), below(kRows)}; };
    int ways = 0, noWays = 0;
    for (int map = 0; map < kMaps; ++map) {
        std::vector<std::string> rows(kRows, std::string(kColumns, '.'));
        for (std::string& row : rows)
            for (char& letter : row) letter = kLetters[below(std::ssize(kLetters))];
        AStar::Grid grid = gridOf(rows);
        const AStar::Regions regions = AStar::regionsOf(grid);
        for (int trial = 0; trial < kTrials; ++trial) {
            const TilePos start = anyTile(), goal = anyTile();
            AStar search(grid, start, goal, &regions);
            Tiles opened;
            for (int count = below(kMostOpened + 1); count > 0; --count) {
                const TilePos tile = anyTile();
                if (search.SetOccupideTile(tile.x, tile.y, kWalker)) opened.push_back(tile);
            }
            const bool walks = search.getSolve(kWalker).has_value();
            EXPECT_EQ(search.mayReach(opened), walks)
                << "map " << map << " from " << start.x << ',' << start.y << " to " << goal.x << ',' << goal.y;
            ++(walks ? ways : noWays);
            for (const TilePos tile : opened) search.ClearOccupideTile(tile.x, tile.y, kWalker);
        }
    }
    EXPECT_GT(ways, kMaps);
    EXPECT_GT(noWays, kMaps);
}

}  // namespace
