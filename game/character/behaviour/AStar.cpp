#include "game/character/behaviour/AStar.h"

#include <array>

#include "game/data/world/RoomDataManager.h"
#include "game/map/CIsometricMap.h"

namespace {
constexpr int kTiles = kMapColumns * kMapRows;
constexpr int kDirections = static_cast<int>(TileDirection::Right) + 1;

AStar::Grid sharedGrid;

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
bool AStar::canStep(TilePos from, TileDirection direction, int id) const {
    const TilePos to = from.neighbour(direction);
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

    std::vector<std::optional<TilePos>> cameFrom(kTiles);
    std::vector<TilePos> queue{m_start};
    cameFrom[indexOf(m_start)] = m_start;
    for (std::size_t head = 0; head < queue.size() && !cameFrom[indexOf(m_goal)]; ++head) {
        const TilePos tile = queue[head];
        for (int number = 0; number < kDirections; ++number) {
            const auto direction = static_cast<TileDirection>(number);
            const TilePos next = tile.neighbour(direction);
            if (!canStep(tile, direction, id) || cameFrom[indexOf(next)]) continue;
            cameFrom[indexOf(next)] = tile;
            queue.push_back(next);
        }
    }
    if (!cameFrom[indexOf(m_goal)]) return std::nullopt;

    Path path;
    for (TilePos tile = m_goal; tile != m_start; tile = *cameFrom[indexOf(tile)]) path.push_back(tile);
    path.push_back(path.back());
    return path;
}
