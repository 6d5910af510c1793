#include "game/character/behaviour/AStar.h"

#include <algorithm>
#include <array>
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
    int from(int tile) const { return m_from[tile]; }

private:
    std::array<unsigned, kTiles> m_madeBy{};
    std::array<int, kTiles> m_from{};
    unsigned m_search = 0;
};

Reached reached;
std::vector<TilePos> searchQueue;

AStar::Grid sharedGrid;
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

// A door stands on the room tile below its wall, so rooms are left upwards and entered downwards. The same holds
// for a step and its way back.
bool isStepAllowed(const AStarNode& here, const AStarNode& there, TilePos from, TilePos to) {
    if (here.room == there.room || (here.outdoors && there.outdoors)) return true;
    return (to.y == from.y - 1 && here.door) || (to.y == from.y + 1 && there.door);
}

// A tile is entered where it is walkable, or by the one whom it was opened for.
bool isEnterable(const AStarNode& tile, int id) { return tile.walkable || (id >= 0 && tile.occupant == id); }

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
        sharedRegions = regionsOf(sharedGrid);
    }
    *this = AStar(sharedGrid, start, goal, &sharedRegions);
}

void AStar::resetMapInfo() {
    sharedGrid.clear();
    sharedRegions.clear();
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
    const auto keyOf = [&](TilePos tile) {
        return node(tile).walkable ? (*m_regions)[indexOf(tile)] : static_cast<int>(m_grid->size()) + indexOf(tile);
    };
    static Joins joins;
    // Within a region every step is taken already: only the unwalkable tiles that may be entered or left add ways.
    const auto addWaysOf = [&](TilePos tile) {
        const AStarNode& here = node(tile);
        if (here.walkable) return;
        int root = joins.find(keyOf(tile));
        forEachNeighbour(tile, [&](TilePos next) {
            if (isPassable(next) && isStepAllowed(here, node(next), tile, next))
                root = joins.joinRoot(root, keyOf(next));
        });
    };
    addWaysOf(m_start);
    for (const TilePos tile : opened)
        if (isOnMap(tile)) addWaysOf(tile);
    const bool reached = joins.find(keyOf(m_start)) == joins.find(keyOf(m_goal));
    joins.forget();
    return reached;
}

bool AStar::SetOccupideTile(int x, int y, int id) {
    if (!isOnMap({x, y}) || node({x, y}).occupant != AStarNode::kNobody) return false;
    node({x, y}).occupant = id;
    return true;
}

void AStar::ClearOccupideTile(int x, int y, int id) {
    if (isOnMap({x, y}) && node({x, y}).occupant == id) node({x, y}).occupant = AStarNode::kNobody;
}

std::optional<AStar::Path> AStar::getSolve(int id) const {
    if (!isOnMap(m_start) || !isOnMap(m_goal)) return std::nullopt;
    if (m_start == m_goal) return Path{m_start, m_start};

    // Each reached tile keeps the index of the tile it was reached from.
    reached.beginSearch();
    std::vector<TilePos>& queue = searchQueue;
    queue.assign(1, m_start);
    const int goal = indexOf(m_goal);
    reached.mark(indexOf(m_start), indexOf(m_start));
    for (std::size_t head = 0; head < queue.size() && !reached.has(goal); ++head) {
        const TilePos tile = queue[head];
        const int from = indexOf(tile);
        const AStarNode& here = (*m_grid)[from];
        for (const TilePos step : kSteps[tile.isOddRow() ? 1 : 0]) {
            const TilePos next{tile.x + step.x, tile.y + step.y};
            if (!isOnMap(next)) continue;
            const int to = indexOf(next);
            const AStarNode& there = (*m_grid)[to];
            if (!isEnterable(there, id) || reached.has(to) || !isStepAllowed(here, there, tile, next)) continue;
            reached.mark(to, from);
            queue.push_back(next);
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
