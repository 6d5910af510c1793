#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <map>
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
        AStar::Steps steps = AStar::stepsOf(grid);
        EXPECT_EQ(stepsOf(AStar(grid, steps, test.start, test.goal)), test.steps) << test.name;
    }
}

TEST(PathFinding, AMarkOpensABlockedTileToItsOwnerAlone) {
    AStar::Grid grid = gridOf({".#"});
    AStar::Steps steps = AStar::stepsOf(grid);
    AStar search(grid, steps, {0, 0}, {1, 0});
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

// Small maps of streets, blocks, rooms, doors and gardens, and tiles on them, drawn by chance.
class Draws {
public:
    static constexpr int kColumns = 9, kRows = 14;
    Draws(unsigned seed, std::string_view letters) : m_chance(seed), m_letters(letters) {}

    int below(int end) { return std::uniform_int_distribution<int>(0, end - 1)(m_chance); }
    TilePos anyTile() { return {below(kColumns), below(kRows)}; }
    AStar::Grid anyGrid() {
        std::vector<std::string> rows(kRows, std::string(kColumns, '.'));
        for (std::string& row : rows)
            for (char& letter : row) letter = m_letters[below(std::ssize(m_letters))];
        return gridOf(rows);
    }

private:
    std::mt19937 m_chance;
    std::string_view m_letters;
};

// The way as a plain breadth-first walk finds it: from each tile, the steps in the order of the directions, onto
// walkable tiles and those marked for the walker, as the doors allow; each tile reached first from where it was.
Tiles plainSteps(const AStar::Grid& grid, TilePos start, TilePos goal, int id) {
    if (!isOnMap(start) || !isOnMap(goal)) return {};
    if (start == goal) return {start};
    const auto at = [&](TilePos tile) -> const AStarNode& { return grid[AStar::indexOf(tile)]; };
    const auto mayStep = [&](TilePos from, TilePos to) {
        const AStarNode &here = at(from), &there = at(to);
        if (!there.walkable && (id < 0 || there.occupant != id)) return false;
        if (here.room == there.room || (here.outdoors && there.outdoors)) return true;
        return (to.y == from.y - 1 && here.door) || (to.y == from.y + 1 && there.door);
    };
    std::map<std::pair<int, int>, TilePos> cameFrom{{{start.x, start.y}, start}};
    std::deque<TilePos> queue{start};
    while (!queue.empty() && !cameFrom.contains({goal.x, goal.y})) {
        const TilePos tile = queue.front();
        queue.pop_front();
        for (int direction = 0; direction <= static_cast<int>(TileDirection::Right); ++direction) {
            const TilePos next = tile.neighbour(static_cast<TileDirection>(direction));
            if (!isOnMap(next) || cameFrom.contains({next.x, next.y}) || !mayStep(tile, next)) continue;
            cameFrom[{next.x, next.y}] = tile;
            queue.push_back(next);
        }
    }
    if (!cameFrom.contains({goal.x, goal.y})) return {};
    Tiles steps;
    for (TilePos tile = goal; tile != start; tile = cameFrom[{tile.x, tile.y}]) steps.insert(steps.begin(), tile);
    return steps;
}

// On many small maps, with tiles marked for the walker and for others and their marks cleared again between the
// searches, every search takes the very way of the plain walk.
TEST(PathFinding, TakesTheWayOfThePlainWalkWhereverTilesAreMarked) {
    constexpr int kMaps = 200, kTrials = 20, kMostMarked = 6, kSomeoneElse = kWalker + 1;
    Draws draws(11, "....##a.AbBg");
    const auto below = [&](int end) { return draws.below(end); };
    const auto anyTile = [&] { return draws.anyTile(); };
    int ways = 0;
    for (int map = 0; map < kMaps; ++map) {
        AStar::Grid grid = draws.anyGrid();
        AStar::Steps steps = AStar::stepsOf(grid);
        std::vector<std::pair<TilePos, int>> marks;
        for (int trial = 0; trial < kTrials; ++trial) {
            const TilePos start = anyTile(), goal = anyTile();
            AStar search(grid, steps, start, goal);
            // Some marks of the last trial stay, the others go; then new ones come, the walker's and someone else's.
            std::erase_if(marks, [&](const auto& mark) {
                const bool goes = below(2) == 0;
                if (goes) search.ClearOccupideTile(mark.first.x, mark.first.y, mark.second);
                return goes;
            });
            for (int count = below(kMostMarked + 1); count > 0; --count) {
                const TilePos tile = anyTile();
                const int owner = below(2) == 0 ? kWalker : kSomeoneElse;
                if (search.SetOccupideTile(tile.x, tile.y, owner)) marks.emplace_back(tile, owner);
            }
            for (const int id : {kWalker, AStarNode::kNobody}) {
                const Tiles expected = plainSteps(grid, start, goal, id);
                EXPECT_EQ(stepsOf(search, id), expected)
                    << "map " << map << " trial " << trial << " from " << start.x << ',' << start.y << " to " << goal.x
                    << ',' << goal.y << " for " << id;
                ways += !expected.empty();
            }
        }
    }
    EXPECT_GT(ways, kMaps * kTrials / 2);
}

// Told from the regions, a search knows at once whether the walk finds a way, and knows it exactly: on many small
// maps of streets, blocks, rooms, doors and gardens, between any two tiles, with tiles opened to the walker.
TEST(PathFinding, TheRegionsTellAtOnceWhetherTheWalkFindsAWay) {
    constexpr int kMaps = 300, kTrials = 20, kMostOpened = 4, kBlockReach = 1;
    Draws draws(7, "....#a.AbBg");
    const auto below = [&](int end) { return draws.below(end); };
    const auto anyTile = [&] { return draws.anyTile(); };
    int ways = 0, noWays = 0;
    for (int map = 0; map < kMaps; ++map) {
        AStar::Grid grid = draws.anyGrid();
        AStar::Steps steps = AStar::stepsOf(grid);
        const AStar::Regions regions = AStar::regionsOf(grid);
        for (int trial = 0; trial < kTrials; ++trial) {
            const TilePos start = anyTile(), goal = anyTile();
            AStar search(grid, steps, start, goal, &regions);
            // Tiles here and there, or, as a retry opens them, the block round both ends, where opened tiles meet.
            Tiles opened;
            const auto open = [&](TilePos tile) {
                if (search.SetOccupideTile(tile.x, tile.y, kWalker)) opened.push_back(tile);
            };
            if (below(2) == 0) {
                for (int count = below(kMostOpened + 1); count > 0; --count) open(anyTile());
            } else {
                for (const TilePos end : {start, goal})
                    for (int y = -kBlockReach; y <= kBlockReach; ++y)
                        for (int x = -kBlockReach; x <= kBlockReach; ++x) open({end.x + x, end.y + y});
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
