// Rooms, their walls and their doors.
#include "game/map/CIsometricMap.h"

#include "game/core/ZamSpriteMap.h"
#include "game/data/world/RoomDataManager.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/map/MapContext.h"
#include "game/map/RoomGeometry.h"

#include <algorithm>

namespace {

constexpr ZONE_NUM kUpperFloorZone = 3;
constexpr int kFacesOutside = 0;
constexpr int kFacesRoom = 1;
constexpr float kHiddenDoorFadeSeconds = 0.3f;

// Rooms of other zones still get their floor and doors marked in markRoom, but own no wall slots.
bool hasWalls(ZONE_NUM zone) { return zone == zone::kHome || zone == kUpperFloorZone || zone == zone::kSalon; }

template <class Slots>
void setSlot(FloorGrid<Slots>& grid, TilePos tile, WallSide side, int value) {
    // A tile off the grid has no slots, so wall tiles that fall outside the map are dropped
    // quietly.
    if (Slots* slots = grid.find(tile)) (*slots)[static_cast<int>(side)] = value;
}

}  // namespace

// Two passes are needed: a wall's facing depends on whether its tiles belong to a room, and a
// neighbour later in the list would not be marked yet in a single pass. Marks are only written
// here, none are cleared.
void CIsometricMap::setCheckTile() {
    const auto rooms =
        RoomDataManager::getInstance()->getRoomList(mapcontext::recentOpenRoom(), mapcontext::shownPlace());
    for (const RoomData* room : rooms) markRoom(*room);
    for (const RoomData* room : rooms) markWallFacing(*room);
}

// Where two rooms claim the same tile or slot, the later one in the list wins.
void CIsometricMap::markRoom(const RoomData& room) {
    for (const TilePos tile : tilesOf(room)) m_roomArray[kGroundFloor].set(tile, room.room_no);
    for (const TilePos tile : doorPlacesOf(room)) m_doorArray[kGroundFloor].set(tile, room.room_no);
    if (!hasWalls(room.zone)) return;
    for (const WallSide side : kWallSides)
        for (const TilePos tile : wallTilesOf(room, side)) setSlot(m_wallArray[kGroundFloor], tile, side, room.room_no);
}

void CIsometricMap::markWallFacing(const RoomData& room) {
    for (const WallSide side : kWallSides) {
        const std::vector<TilePos> edge = wallTilesOf(room, side);
        // The answer is taken once for the whole side: if one tile of a four-tile edge lies on a
        // room's floor, all four are stored as facing a room.
        const bool facesRoom = std::ranges::any_of(edge, [this](TilePos tile) { return isRealShopTile(tile); });
        for (const TilePos tile : edge)
            setSlot(m_wallFacingArray[kGroundFloor], tile, side, facesRoom ? kFacesRoom : kFacesOutside);
    }
}

// The grid copes with a tile off the map, but the floor is used as an index without a check and
// must be a valid one.
int CIsometricMap::wallOwner(TilePos tile, WallSide side, int floor) const {
    return m_wallArray[floor][tile][static_cast<int>(side)];
}

bool CIsometricMap::isOuterWall(TilePos tile, WallSide side) const {
    return m_wallFacingArray[kGroundFloor][tile][static_cast<int>(side)] == kFacesOutside;
}

std::vector<CIsometricMap::WallSlot> CIsometricMap::wallSlotsOf(int room) const {
    std::vector<WallSlot> slots;
    // Slots without an owner could otherwise match kNoRoom and come back as the walls of a room.
    if (room == kNoRoom) return slots;
    for (const TilePos tile : groundTiles())
        for (const WallSide side : kWallSides)
            if (wallOwner(tile, side) == room) slots.push_back({tile, side});
    return slots;
}

int CIsometricMap::getRoomTileCnt(int room) const {
    return static_cast<int>(
        std::ranges::count(groundTiles(), room, [this](TilePos tile) { return getRoomByTilePos(tile); }));
}

// Counts slots, not tiles: a corner tile whose left and right walls both belong to the room counts
// twice.
int CIsometricMap::getRoomWallCnt(int room) const { return static_cast<int>(wallSlotsOf(room).size()); }

// The first wall found speaks for the whole room, which fits setRoomWall giving all of them one
// type. Slots with no wall standing are passed over.
int CIsometricMap::getRoomWall(int room) const {
    for (const auto [tile, side] : wallSlotsOf(room))
        if (const Furniture* wall = objectAt(tile, wallLayer(side))) return wall->getType();
    return kNoObject;
}

void CIsometricMap::setRoomWall(int room, int wallType) {
    // The slots come from the ownership marks and not from the walls that stand, so removing walls
    // inside the loop does not disturb it, and empty slots get a wall as well.
    for (const auto [tile, side] : wallSlotsOf(room)) {
        removeFurnitureProcessing(objectAt(tile, wallLayer(side)));
        const int id = addWall(tile, side, wallType);
        drawFurniture(id, tile);
        const Furniture* door = doorAt(roomTileOf(tile, side));
        Furniture* wall = m_furnitureMng->getFurniture(id);
        // The direction is compared because the door on that tile may belong to its other wall;
        // only the wall directly behind the door gets the special texture.
        if (wall && door && door->getDirection() == facingOf(side)) wall->setTextureForWallBehindDoor();
    }
}

int CIsometricMap::addWall(TilePos tile, WallSide side, int type) {
    return setNewFurnitureByType({tile, type, FurnitureKind::Wall, {}, facingOf(side)}, Placement::Standing);
}

// Asks which walls stand on the tile, while getWallDirection below asks which ones the rooms own
// there; the two can differ until PatchShopFurniture has run.
bool CIsometricMap::isWallTile(TilePos tile) const {
    return isOccupied(tile, StackLayer::LeftWall) || isOccupied(tile, StackLayer::RightWall);
}

WallDirection CIsometricMap::getWallDirection(TilePos tile) const {
    const bool right = ownsWall(tile, WallSide::Right);
    if (ownsWall(tile, WallSide::Left)) return right ? WallDirection::Both : WallDirection::Left;
    return right ? WallDirection::Right : WallDirection::None;
}

// Brings the stacks in line with the marks made by setCheckTile, so that has to run first. Walls
// already standing in an owned slot keep their type; only empty slots get the basic one. With draw
// false the objects are created without being put on the map.
void CIsometricMap::PatchShopFurniture(bool draw) {
    m_doorPatchCount = 0;
    // A wall's tile lies a row above the room's, so every wall is up before its door looks for it.
    for (const TilePos tile : groundTiles()) {
        if (isRealShopTile(tile)) patchRoomTile(tile, draw);
        for (const WallSide side : kWallSides) {
            if (!ownsWall(tile, side) || isOccupied(tile, wallLayer(side))) continue;
            const int id = addWall(tile, side, m_basicWallType);
            if (draw) drawFurniture(id, tile);
        }
    }
}

void CIsometricMap::patchRoomTile(TilePos tile, bool draw) {
    // Takes away walls left standing on a room's floor where no wall belongs any more.
    for (const WallSide side : kWallSides)
        if (!ownsWall(tile, side)) removeFurnitureProcessing(objectAt(tile, wallLayer(side)));

    // Anything on the floor layer blocks the new door, not only another door.
    if (m_doorArray[kGroundFloor][tile] == kNoRoom || isOccupied(tile, StackLayer::Floor)) return;
    // Counted before the wall is looked for, so a door place without an owned wall is included.
    ++m_doorPatchCount;
    // If both walls are owned, the one listed first in kWallSides gets the door.
    const auto side = std::ranges::find_if(kWallSides, [&](WallSide s) { return ownsWall(wallTileOf(tile, s), s); });
    if (side == std::end(kWallSides)) return;
    const int id =
        setNewFurnitureByType({tile, basicDoorType(), FurnitureKind::Door, {}, facingOf(*side)}, Placement::Loose);
    if (draw) furnitureCreate(id, tile, mapz::kFurniture);
}

int CIsometricMap::basicDoorType() {
    return mapcontext::shownPlace() == Place::Salon ? objecttype::kSalonDoor : objecttype::kHomeDoor;
}

// A door is looked for on the floor layer only; any other piece there gives null.
Furniture* CIsometricMap::doorAt(TilePos tile) const {
    Furniture* object = objectAt(tile, StackLayer::Floor);
    return object && object->getKind() == FurnitureKind::Door ? object : nullptr;
}

bool CIsometricMap::getIsDoor(TilePos tile) const { return doorAt(tile) != nullptr; }

std::vector<int> CIsometricMap::getDoorsObjectID() const {
    std::vector<int> doors;
    for (const Furniture* object : m_furnitureMng->getM_furnitureObjectIDList())
        if (object->getKind() == FurnitureKind::Door) doors.push_back(object->getM_objectID());
    return doors;
}

// Every door in the list counts, not only those whose id happens to be below the list's length.
int CIsometricMap::getDoorCount() const { return static_cast<int>(getDoorsObjectID().size()); }

// With several doors the last one in the furniture list is used, and the door position methods
// below all build on this choice.
int CIsometricMap::getDoorObjectIdForAI() const {
    const std::vector<int> doors = getDoorsObjectID();
    return doors.empty() ? kNoObject : doors.back();
}

// Gives the tile up left of the door, while getDoorOpenPosX and getDoorOpenPosY give the door's
// own tile.
std::optional<TilePos> CIsometricMap::getDoorOpenPosition() const {
    const Furniture* door = m_furnitureMng->getFurniture(getDoorObjectIdForAI());
    if (!door) return std::nullopt;
    return door->getTilePos().neighbour(TileDirection::UpLeft);
}

// -1 stands for no door; it is off the grid, so it cannot be mistaken for a real column.
int CIsometricMap::getDoorOpenPosX() const {
    const Furniture* door = m_furnitureMng->getFurniture(getDoorObjectIdForAI());
    return door ? door->getM_tileX() : -1;
}

int CIsometricMap::getDoorOpenPosY() const {
    const Furniture* door = m_furnitureMng->getFurniture(getDoorObjectIdForAI());
    return door ? door->getM_tileY() : -1;
}

// The tile returned is the one on roomA's side, so the order of the arguments matters. For a door
// standing in room 2 with room 5 behind it, (2, 5) gives the door's tile and (5, 2) the tile
// behind the wall.
std::optional<TilePos> CIsometricMap::getDoorPosByRoom(int roomA, int roomB) const {
    for (const int id : getDoorsObjectID()) {
        const Furniture* door = m_furnitureMng->getFurniture(id);
        const TilePos front = door->getTilePos();
        const TilePos behind = wallTileOf(front, wallBehind(door->getDirection()));
        if (getRoomByTilePos(front) == roomA && getRoomByTilePos(behind) == roomB) return front;
        if (getRoomByTilePos(behind) == roomA && getRoomByTilePos(front) == roomB) return behind;
    }
    return std::nullopt;
}

void CIsometricMap::aniStart(int doorId) {
    Furniture* door = m_furnitureMng->getFurniture(doorId);
    Sprite* sprite = door ? door->getM_sprite() : nullptr;
    // A door that is still moving ignores the call, so people passing in quick succession neither
    // restart the animation nor stack a second one on it.
    if (!sprite || !door->getM_animateDoor() || sprite->runningActionCount() > 0) return;
    door->showFirstFrame();
    // Zero opacity is the mark of a door in a hidden wall. The fade at the end of the sequence
    // brings it back to zero, so the next call takes the same path again.
    if (sprite->getOpacity() != 0) {
        sprite->runAction(door->getM_animateDoor());
        return;
    }
    // The door of a hidden wall shows itself just while someone passes.
    sprite->setOpacity(kOpaque);
    sprite->runAction(act::sequence({door->getM_animateDoor(), act::fadeOut(kHiddenDoorFadeSeconds)}));
}

// Takes the wall's tile, not the door's: a door stands on the room tile in front of its wall, so
// each side is translated first, and a side without a standing wall is skipped.
void CIsometricMap::doorActionCheck(TilePos wallTile) {
    for (const WallSide side : kWallSides)
        if (Furniture* door = doorAt(roomTileOf(wallTile, side)); door && isOccupied(wallTile, wallLayer(side)))
            door->playAni(true);
}
