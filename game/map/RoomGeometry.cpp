/*
 * Converts a room's rectangle and door values from room-table coordinates into map tiles by
 * shifting them from kShopOrigin.
 */
#include "game/map/RoomGeometry.h"

#include "game/data/world/RoomDataManager.h"

namespace {

constexpr std::size_t kFirstDoorValue = 4;
constexpr std::size_t kMaxDoors = 3;
constexpr int kNoDoor = -1;

std::vector<TilePos> tilesOf(const RoomGrid& area) {
    std::vector<TilePos> tiles;
    for (int a = area.x; a < area.x + area.width; ++a)
        for (int b = area.y; b < area.y + area.height; ++b) tiles.push_back(kShopOrigin.shifted(a, b));
    return tiles;
}

}  // namespace

std::vector<TilePos> tilesOf(const RoomData& room) { return tilesOf(room.rectangle()); }

std::vector<TilePos> wallTilesOf(const RoomData& room, WallSide side) {
    const RoomGrid area = room.rectangle();
    // Each strip is one tile thick. For a room at (3, 5) sized 2 by 4, left covers (3..4, 4) and
    // right (2, 5..8); the corner (2, 4) is in neither.
    return tilesOf(side == WallSide::Left ? RoomGrid{area.x, area.y - 1, area.width, 1}
                                          : RoomGrid{area.x - 1, area.y, 1, area.height});
}

std::vector<TilePos> doorPlacesOf(const RoomData& room) {
    std::vector<TilePos> places;
    for (std::size_t door = 0; door < kMaxDoors; ++door) {
        const std::size_t at = kFirstDoorValue + 2 * door;
        // Doors are value pairs at 4-5, 6-7 and 8-9; a short row or a -1 in either half skips that
        // door.
        if (at + 1 < room.grid.size() && room.grid[at] != kNoDoor && room.grid[at + 1] != kNoDoor)
            places.push_back(kShopOrigin.shifted(room.grid[at], room.grid[at + 1]));
    }
    return places;
}

TilePos centreOf(const RoomData& room) {
    const RoomGrid area = room.rectangle();
    // An even width takes the lower middle: x 2 and width 4 give 7 / 2 = 3.
    return kShopOrigin.shifted((2 * area.x + area.width - 1) / 2, (2 * area.y + area.height - 1) / 2);
}
