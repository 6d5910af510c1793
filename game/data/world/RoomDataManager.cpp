/*
 * Loads the rooms and answers which room covers a spot, which ones a level or room number reaches,
 * and which comes next. Several answers depend on the order of the table rows, because they stop
 * at the first match or cut the list there.
 */
#include "game/data/world/RoomDataManager.h"

#include "game/core/TilePos.h"
#include "game/data/Columns.h"

namespace {

const Columns<RoomData> kColumns{
    {"level", &RoomData::level},
    {"room_no", &RoomData::room_no},
    {"map_type", &RoomData::map_type},
    {"zone", &RoomData::zone},
    {"grid", &RoomData::grid},
    {"room_name", &RoomData::room_name},
    {"short_sign", &RoomData::short_sign},
    {"long_sign", &RoomData::long_sign},
    {"price", &RoomData::price},
    {"deco_point", &RoomData::deco_point},
    {"cash", &RoomData::cash},
    {"work_point", &RoomData::work_point},
};

constexpr int kFirstRoom = 1;

// The rooms before the first whose field passes the limit.
RoomDataManager::List upTo(RoomDataManager::List rooms, int RoomData::*field, int limit) {
    // Needs rows that rise in the field: room numbers 1, 2, 5, 3 with limit 3 leave only 1 and 2.
    rooms.erase(std::ranges::find_if(rooms, [=](const RoomData* room) { return room->*field > limit; }), rooms.end());
    return rooms;
}

}  // namespace

RoomGrid RoomData::rectangle() const {
    constexpr std::size_t kRectangleValues = 4;
    // A grid with fewer than four values yields a default RoomGrid instead of reading past its
    // end.
    return grid.size() < kRectangleValues ? RoomGrid{} : RoomGrid{grid[0], grid[1], grid[2], grid[3]};
}

RoomDataManager::RoomDataManager() : Catalogue(readRecords(Table::Room, kColumns)) {}

const RoomData* RoomDataManager::getRoomDataByRoomAndMapType(int roomNo, Place mapType) const {
    return findIf([=](const RoomData& room) { return room.map_type == mapType && room.room_no == roomNo; });
}

int RoomDataManager::getRoomByTileAndMapType(int x, int y, Place mapType) const {
    // Rectangles are stored in steps from the shop's origin, so the tile is converted first;
    // getRoomDataByXY compares its x and y directly.
    const IsoSteps cell = kShopOrigin.stepsTo({x, y});
    const RoomData* covering = findIf(
        [=](const RoomData& room) { return room.map_type == mapType && room.rectangle().contains(cell.a, cell.b); });
    return fieldOr(covering, &RoomData::room_no, -1);
}

const RoomData* RoomDataManager::getRoomDataByXY(ZONE_NUM zone, int x, int y) const {
    return findIf([=](const RoomData& room) { return room.zone == zone && room.rectangle().contains(x, y); });
}

ZONE_NUM RoomDataManager::getZoneByRoom(int roomNo) const {
    return fieldOr(findBy(&RoomData::room_no, roomNo), &RoomData::zone, zone::kNone);
}

bool RoomDataManager::getIsZoneOpened(int roomNo, ZONE_NUM zone) const {
    // Whichever row comes first decides. If room 3 precedes every room of the zone, the zone is
    // closed; if a room of the zone comes earlier, or is room 3 itself, it is open.
    const RoomData* first = findIf([=](const RoomData& room) { return room.zone == zone || room.room_no == roomNo; });
    return first && first->zone == zone;
}

int RoomDataManager::getNextOpenRoomLevel(int level) const {
    // Strictly above: with rooms at levels 3, 8 and 12, level 8 gives 12, and level 12 gives -1.
    const List later = listIf([level](const RoomData& room) { return room.level > level; });
    return later.empty() ? -1 : lowestFirst(later, &RoomData::level).front()->level;
}

RoomDataManager::List RoomDataManager::getCurrentLevelRoom(int level) const {
    const RoomData* room = findBy(&RoomData::level, level);
    return room ? List{room} : List{};
}

RoomDataManager::List RoomDataManager::getRoomList(int roomNo, Place mapType) const {
    return upTo(listBy(&RoomData::map_type, mapType), &RoomData::room_no, roomNo);
}

int RoomDataManager::getRoomByLevelAndMapType(int level, Place mapType) const {
    // A level below the first room's still gets room 1.
    return fieldOr(getRoomDataByLevelAndMapType(level, mapType), &RoomData::room_no, kFirstRoom);
}

const RoomData* RoomDataManager::getRoomDataByLevelAndMapType(int level, Place mapType) const {
    const List passed = upTo(listBy(&RoomData::map_type, mapType), &RoomData::level, level);
    // The last row within the limit is the newest room reached: levels 1, 5 and 9 with level 7
    // give the room of level 5.
    return passed.empty() ? nullptr : passed.back();
}
