// The rooms of the home and the salon ("room.plist"): where they lie, and what opening them takes.
#pragma once

#include <string>
#include <vector>

#include "game/data/Catalogue.h"
#include "game/data/furniture/FurnitureKind.h"
#include "game/data/player/Place.h"

// A rectangle of the room grid.
struct RoomGrid {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool contains(int cellX, int cellY) const {
        return cellX >= x && cellX < x + width && cellY >= y && cellY < y + height;
    }
};

struct RoomData {
    int rowIndex = -1;
    int level = -1;
    int room_no = -1;
    Place map_type = Place::Any;
    ZONE_NUM zone = zone::kNone;
    std::vector<int> grid;  // the rectangle, then what the map reads for the room's door
    std::string room_name;
    std::vector<int> short_sign;
    std::vector<int> long_sign;
    int price = -1;
    int deco_point = 0;
    int cash = 0;
    int work_point = -1;

    RoomGrid rectangle() const;
};

class RoomDataManager : public Catalogue<RoomDataManager, RoomData> {
public:
    RoomDataManager();

    const RoomData* getRoomDataByRoomAndMapType(int roomNo, Place mapType) const;
    // The number of the room that covers a map tile, or -1.
    int getRoomByTileAndMapType(int x, int y, Place mapType) const;
    // By grid cell.
    const RoomData* getRoomDataByXY(ZONE_NUM zone, int x, int y) const;
    ZONE_NUM getZoneByRoom(int roomNo) const;
    // Whether the zone has begun by the time this room is open.
    bool getIsZoneOpened(int roomNo, ZONE_NUM zone) const;
    // -1 when no higher level opens a room.
    int getNextOpenRoomLevel(int level) const;
    List getCurrentLevelRoom(int level) const;
    // The rooms of a building up to this one.
    List getRoomList(int roomNo, Place mapType) const;
    int getRoomByLevelAndMapType(int level, Place mapType) const;
    const RoomData* getRoomDataByLevelAndMapType(int level, Place mapType) const;
};
