#include "game/character/behaviour/AStar.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <numeric>

#include "game/data/world/RoomDataManager.h"
#include "game/map/CIsometricMap.h"

namespace {
constexpr int kTiles = kMapColumns * kMapRows;
constexpr int kDirections = static_cast<int>(TileDirection::Right) + 1;

constexpr int kNoRegion = -1;

// Which tiles a search reached, and from where. The marks stay from one search to the next, told apart by the number
// of the search that made them, so that a search need not first clear the whole map's.
class Reached {
public:
    void beginSearch() {
        if (++m_search != 0) return;
        m_madeBy.fill(0);
        m_search = 1;
    }
    bool has(int tile) const { return m_madeBy[tile] == m_search; }
    void mark(int tile, int from) {
        m_madeBy[tile] = m_search;
        m_from[tile] = from;
    }
    // Marks an enterable tile, and keeps `from` only where it was not reached before. Whether the tile is fresh goes
    // either way as often, so it chooses where `from` is written rather than whether: a tile reached before leaves it
    // in a place past the map's.
    void markIf(int tile, int from, bool fresh) {
        m_madeBy[tile] = m_search;
        m_from[__builtin_unpredictable(fresh) ? tile : kTiles] = from;
    }
    int from(int tile) const { return m_from[tile]; }

private:
    std::array<unsigned, kTiles> m_madeBy{};
    std::array<int, kTiles + 1> m_from{};
    unsigned m_search = 0;
};

Reached reached;
// Each tile joins it once at most; one more place takes the write that a step onto a reached tile makes.
std::array<int, kTiles + 1> searchQueue;

AStar::Grid sharedGrid;
AStar::Steps sharedSteps;
AStar::Regions sharedRegions;

// The step each direction takes, from a tile on an even row and from one on an odd row: a step moves a tile's
// column by the same amount wherever the tile stands on rows of one parity.
constexpr auto stepsFromRow(int row) {
    std::array<TilePos, kDirections> steps{};
    const TilePos from{0, row};
    for (int number = 0; number < kDirections; ++number) {
        const TilePos to = from.neighbour(static_cast<TileDirection>(number));
        steps[number] = {to.x - from.x, to.y - from.y};
    }
    return steps;
}
constexpr std::array<std::array<TilePos, kDirections>, 2> kSteps{stepsFromRow(0), stepsFromRow(1)};

// The same steps as moves of a tile's index, for a tile on an even row and for one on an odd row.
constexpr auto indexStepsFromRow(int row) {
    std::array<int, kDirections> steps{};
    for (int number = 0; number < kDirections; ++number) steps[number] = AStar::indexOf(kSteps[row][number]);
    return steps;
}
constexpr std::array<std::array<int, kDirections>, 2> kIndexSteps{indexStepsFromRow(0), indexStepsFromRow(1)};
constexpr int rowParityOf(int index) { return (index / kMapColumns) & 1; }

// How far a step goes at the most, across and down: a tile this far inside the edges has all its neighbours on the map.
constexpr TilePos farthestStep() {
    TilePos farthest;
    for (const auto& steps : kSteps) {
        for (const TilePos step : steps)
            farthest = {std::max({farthest.x, step.x, -step.x}), std::max({farthest.y, step.y, -step.y})};
    }
    return farthest;
}
constexpr TilePos kFarthestStep = farthestStep();

constexpr unsigned bitOf(int direction) { return 1u << direction; }

// For each direction, the one that leads back from where a step in it went.
constexpr auto backDirections() {
    std::array<int, kDirections> backs{};
    const TilePos from{kMapColumns / 2, kMapRows / 2};
    for (int direction = 0; direction < kDirections; ++direction) {
        const TilePos to = from.neighbour(static_cast<TileDirection>(direction));
        for (int back = 0; back < kDirections; ++back)
            if (to.neighbour(static_cast<TileDirection>(back)) == from) backs[direction] = back;
    }
    return backs;
}
constexpr std::array<int, kDirections> kBackDirections = backDirections();

// A door stands on the room tile below its wall, so rooms are left upwards and entered downwards. The same holds
// for a step and its way back.
bool isStepAllowed(const AStarNode& here, const AStarNode& there, TilePos from, TilePos to) {
    if (here.room == there.room || (here.outdoors && there.outdoors)) return true;
    return (to.y == from.y - 1 && here.door) || (to.y == from.y + 1 && there.door);
}

template <class Visit>
void forEachNeighbour(TilePos tile, Visit visit) {
    for (const TilePos step : kSteps[tile.isOddRow() ? 1 : 0]) {
        const TilePos next{tile.x + step.x, tile.y + step.y};
        if (isOnMap(next)) visit(next);
    }
}

// Joined sets of regions and tiles, numbered regions first; kept between searches and left as found.
class Joins {
public:
    int find(int key) {
        grow(key);
        while (m_parent[key] != key) key = m_parent[key] = m_parent[m_parent[key]];
        return key;
    }
    // Joins the set whose root is `root` to the one of `key`, and answers the root of both.
    int joinRoot(int root, int key) {
        const int other = find(key);
        if (other == root) return root;
        m_parent[root] = other;
        m_touched.push_back(root);
        return other;
    }
    void forget() {
        for (int key : m_touched) m_parent[key] = key;
        m_touched.clear();
    }

private:
    void grow(int key) {
        const auto old = std::ssize(m_parent);
        if (key < old) return;
        m_parent.resize(key + 1);
        std::iota(m_parent.begin() + old, m_parent.end(), static_cast<int>(old));
    }
    std::vector<int> m_parent;
    std::vector<int> m_touched;
};

AStarNode surveyTile(CIsometricMap& map, TilePos tile) {
    AStarNode node;
    node.walkable = map.isWalkable(tile, AStarNode::kNobody);
    node.door = map.getIsDoor(tile);
    node.room = map.getRoomByTilePos(tile);
    node.outdoors = node.room == kNoRoom || RoomDataManager::getInstance()->getZoneByRoom(node.room) == zone::kGarden;
    return node;
}
}  // namespace

void AStar::init(CIsometricMap* map, TilePos start, TilePos goal, int) {
    if (sharedGrid.empty()) {
        for (int y = 0; y < kMapRows; ++y) {
            for (int x = 0; x < kMapColumns; ++x) sharedGrid.push_back(surveyTile(*map, {x, y}));
        }
        sharedSteps = stepsOf(sharedGrid);
        sharedRegions = regionsOf(sharedGrid);
    }
    *this = AStar(sharedGrid, sharedSteps, start, goal, &sharedRegions);
}

void AStar::resetMapInfo() {
    sharedGrid.clear();
    sharedSteps.clear();
    sharedRegions.clear();
}

AStar::Steps AStar::stepsOf(const Grid& grid) {
    Steps steps(grid.size());
    for (int index = 0; index < std::ssize(grid); ++index) {
        const TilePos tile{index % kMapColumns, index / kMapColumns};
        for (int direction = 0; direction < kDirections; ++direction) {
            const TilePos next = tile.neighbour(static_cast<TileDirection>(direction));
            if (!isOnMap(next) || !isStepAllowed(grid[index], grid[indexOf(next)], tile, next)) continue;
            const AStarNode& there = grid[indexOf(next)];
            steps[index].allowed |= bitOf(direction);
            if (there.walkable) steps[index].walkable |= bitOf(direction);
            if (there.occupant != AStarNode::kNobody) steps[index].marked |= bitOf(direction);
        }
    }
    return steps;
}

AStar::Regions AStar::regionsOf(const Grid& grid) {
    Regions regions(grid.size(), kNoRegion);
    int count = 0;
    std::vector<TilePos> queue;
    for (int first = 0; first < std::ssize(grid); ++first) {
        if (!grid[first].walkable || regions[first] != kNoRegion) continue;
        regions[first] = count;
        queue.assign(1, {first % kMapColumns, first / kMapColumns});
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const TilePos tile = queue[head];
            forEachNeighbour(tile, [&](TilePos next) {
                const AStarNode& there = grid[indexOf(next)];
                if (!there.walkable || regions[indexOf(next)] != kNoRegion ||
                    !isStepAllowed(grid[indexOf(tile)], there, tile, next))
                    return;
                regions[indexOf(next)] = count;
                queue.push_back(next);
            });
        }
        ++count;
    }
    return regions;
}

bool AStar::mayReach(std::span<const TilePos> opened) const {
    if (!m_regions || m_regions->size() != m_grid->size() || !isOnMap(m_start) || !isOnMap(m_goal) || m_start == m_goal)
        return true;
    // A retry opens a few dozen tiles around both ends, and each of their neighbours asks whether it is one of them.
    std::bitset<kTiles> isOpened;
    for (const TilePos tile : opened)
        if (isOnMap(tile)) isOpened.set(indexOf(tile));
    const auto isPassable = [&](TilePos tile) { return node(tile).walkable || isOpened[indexOf(tile)]; };
    if (!isPassable(m_goal)) return false;

    // A walkable tile stands for its region; any other tile for itself, numbered after every region there can be.
    const int firstTileKey = static_cast<int>(m_grid->size());
    const auto keyOf = [&](int index) {
        return (*m_grid)[index].walkable ? (*m_regions)[index] : firstTileKey + index;
    };
    static Joins joins;
    // Within a region every step is taken already: only the unwalkable tiles that may be entered or left add ways. The
    // tile's steps tell which of its neighbours are walkable, so that of those only the region is read, and of the
    // others only whether they are opened.
    const auto addWaysOf = [&](TilePos tile) {
        const int index = indexOf(tile);
        if ((*m_grid)[index].walkable) return;
        int root = joins.find(firstTileKey + index);
        const auto& moves = kIndexSteps[tile.isOddRow() ? 1 : 0];
        const TileSteps steps = (*m_steps)[index];
        for (unsigned ways = steps.walkable; ways != 0; ways &= ways - 1)
            root = joins.joinRoot(root, (*m_regions)[index + moves[std::countr_zero(ways)]]);
        for (unsigned ways = steps.allowed & ~steps.walkable; ways != 0; ways &= ways - 1) {
            const int next = index + moves[std::countr_zero(ways)];
            if (isOpened[next]) root = joins.joinRoot(root, firstTileKey + next);
        }
    };
    addWaysOf(m_start);
    for (const TilePos tile : opened)
        if (isOnMap(tile)) addWaysOf(tile);
    const bool reached = joins.find(keyOf(indexOf(m_start))) == joins.find(keyOf(indexOf(m_goal)));
    joins.forget();
    return reached;
}

// Notes on the tiles round `tile` whether a step from them goes onto a marked tile. A step onto a walkable tile is open
// to anyone, so only a blocked tile's mark is noted.
void AStar::noteMark(TilePos tile, bool marked) {
    const int index = indexOf(tile);
    if ((*m_grid)[index].walkable) return;
    const int row = tile.isOddRow() ? 1 : 0;
    const bool inside = tile.x >= kFarthestStep.x && tile.x < kMapColumns - kFarthestStep.x &&
                        tile.y >= kFarthestStep.y && tile.y < kMapRows - kFarthestStep.y;
    for (int direction = 0; direction < kDirections; ++direction) {
        const TilePos step = kSteps[row][direction];
        if (!inside && !isOnMap({tile.x + step.x, tile.y + step.y})) continue;
        std::uint8_t& bits = (*m_steps)[index + kIndexSteps[row][direction]].marked;
        const unsigned back = bitOf(kBackDirections[direction]);
        bits = static_cast<std::uint8_t>(marked ? bits | back : bits & ~back);
    }
}

bool AStar::SetOccupideTile(int x, int y, int id) {
    if (!isOnMap({x, y}) || node({x, y}).occupant != AStarNode::kNobody) return false;
    node({x, y}).occupant = id;
    noteMark({x, y}, true);
    return true;
}

void AStar::ClearOccupideTile(int x, int y, int id) {
    if (!isOnMap({x, y}) || node({x, y}).occupant != id) return;
    node({x, y}).occupant = AStarNode::kNobody;
    noteMark({x, y}, false);
}

unsigned AStar::openSteps(int from, int id) const {
    const TileSteps& steps = (*m_steps)[from];
    unsigned open = steps.walkable;
    // Only a tile marked for the one who walks is entered although it is blocked; such tiles are few and rare.
    if (unsigned marked = steps.marked & steps.allowed & ~steps.walkable; marked != 0 && id >= 0) {
        const auto& moves = kIndexSteps[rowParityOf(from)];
        for (; marked != 0; marked &= marked - 1) {
            const int direction = std::countr_zero(marked);
            if ((*m_grid)[from + moves[direction]].occupant == id) open |= bitOf(direction);
        }
    }
    return open;
}

std::optional<AStar::Path> AStar::getSolve(int id) const {
    if (!isOnMap(m_start) || !isOnMap(m_goal)) return std::nullopt;
    if (m_start == m_goal) return Path{m_start, m_start};

    // Each reached tile keeps the index of the tile it was reached from. The steps from a tile are taken in the order
    // of the directions, and whether a step reaches a new tile decides only where the queue ends, not a branch: in a
    // furnished room it is a toss-up.
    reached.beginSearch();
    const int goal = indexOf(m_goal);
    searchQueue[0] = indexOf(m_start);
    reached.mark(searchQueue[0], searchQueue[0]);
    for (int head = 0, end = 1; head < end && !reached.has(goal); ++head) {
        const int from = searchQueue[head];
        const auto& moves = kIndexSteps[rowParityOf(from)];
        for (unsigned open = openSteps(from, id); open != 0; open &= open - 1) {
            const int to = from + moves[std::countr_zero(open)];
            const bool fresh = !reached.has(to);
            searchQueue[end] = to;
            end += fresh;
            reached.markIf(to, from, fresh);
        }
    }
    if (!reached.has(goal)) return std::nullopt;

    Path path;
    const int start = indexOf(m_start);
    for (int index = goal; index != start; index = reached.from(index)) {
        path.push_back({index % kMapColumns, index / kMapColumns});
    }
    path.push_back(path.back());
    return path;
}
