#include "game/character/behaviour/AStar.h"

#include <array>

#include "game/data/world/RoomDataManager.h"
#include "game/map/CIsometricMap.h"

namespace {
constexpr int kTiles = kMapColumns * kMapRows;
constexpr int kDirections = static_cast<int>(TileDirection::Right) + 1;

constexpr int kUnreached = -1;

AStar::Grid sharedGrid;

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
    }
    *this = AStar(sharedGrid, start, goal);
}

void AStar::resetMapInfo() { sharedGrid.clear(); }

bool AStar::SetOccupideTile(int x, int y, int id) {
    if (!isOnMap({x, y}) || node({x, y}).occupant != AStarNode::kNobody) return false;
    node({x, y}).occupant = id;
    return true;
}

void AStar::ClearOccupideTile(int x, int y, int id) {
    if (isOnMap({x, y}) && node({x, y}).occupant == id) node({x, y}).occupant = AStarNode::kNobody;
}

// A door stands on the room tile below its wall, so rooms are left upwards and entered downwards.
bool AStar::canStep(TilePos from, TilePos to, int id) const {
    if (!isOnMap(to)) return false;
    const AStarNode& here = node(from);
    const AStarNode& there = node(to);
    if (!there.walkable && (id < 0 || there.occupant != id)) return false;
    if (here.room == there.room || (here.outdoors && there.outdoors)) return true;
    return (to.y == from.y - 1 && here.door) || (to.y == from.y + 1 && there.door);
}

std::optional<AStar::Path> AStar::getSolve(int id) const {
    if (!isOnMap(m_start) || !isOnMap(m_goal)) return std::nullopt;
    if (m_start == m_goal) return Path{m_start, m_start};

    // Each reached tile keeps the index of the tile it was reached from.
    std::vector<int> cameFrom(kTiles, kUnreached);
    std::vector<TilePos> queue{m_start};
    const int goal = indexOf(m_goal);
    cameFrom[indexOf(m_start)] = indexOf(m_start);
    for (std::size_t head = 0; head < queue.size() && cameFrom[goal] == kUnreached; ++head) {
        const TilePos tile = queue[head];
        for (const TilePos step : kSteps[tile.isOddRow() ? 1 : 0]) {
            const TilePos next{tile.x + step.x, tile.y + step.y};
            if (!canStep(tile, next, id) || cameFrom[indexOf(next)] != kUnreached) continue;
            cameFrom[indexOf(next)] = indexOf(tile);
            queue.push_back(next);
        }
    }
    if (cameFrom[goal] == kUnreached) return std::nullopt;

    Path path;
    const int start = indexOf(m_start);
    for (int index = goal; index != start; index = cameFrom[index]) {
        path.push_back({index % kMapColumns, index / kMapColumns});
    }
    path.push_back(path.back());
    return path;
}
