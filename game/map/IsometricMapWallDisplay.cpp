// How walls and the rim of the rooms look, which floor is in focus, and the signs on rooms still to be bought.
#include "game/map/CIsometricMap.h"

#include "game/core/ZamSpriteMap.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/world/RoomDataManager.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/CFurnitureUtil.h"
#include "game/furniture/deco/GameSceneDeco.h"
#include "game/map/MapContext.h"
#include "game/map/RoomGeometry.h"
#include "game/scene/GameScene.h"

#include <limits>

namespace {

// The rooms lie within this many steps of the shop origin along each axis.
constexpr int kPlotSize = 18;
// Used for inner walls in the see-through mode.
constexpr int kSeeThroughOpacity = 120;

WallMode wallMode() { return WallMode{ZamGameData::sharedData()->m_wallMode}; }

// The tiles from `first` up to but not including `end` steps along both axes.
std::vector<TilePos> plotTiles(int first, int end) {
    // The end is excluded: -1 to kPlotSize + 1 covers steps -1 to 18, that is 20 by 20 tiles, the
    // plot with one row around it.
    std::vector<TilePos> tiles;
    for (int a = first; a < end; ++a)
        for (int b = first; b < end; ++b) tiles.push_back(kShopOrigin.shifted(a, b));
    return tiles;
}

// Rooms are looked up by steps from the shop origin, not by map tile. The garden and places
// without a room count as outdoors.
bool isIndoors(ZONE_NUM zone, TilePos tile) {
    const IsoSteps cell = kShopOrigin.stepsTo(tile);
    const RoomData* room = RoomDataManager::getInstance()->getRoomDataByXY(zone, cell.a, cell.b);
    return room && room->zone != zone::kGarden;
}

// Picks the piece that closes a wall's open end. A hidden wall that ends inside a room gets none.
std::optional<int> wallEndType(bool isShown, bool endsInRoom) {
    if (isShown) return endsInRoom ? objecttype::kInnerWallEnd : objecttype::kOuterWallEnd;
    return endsInRoom ? std::nullopt : std::optional{objecttype::kHiddenWallEnd};
}

// Other floors are hidden but for their front walls; the focused floor is shown but for its own.
void focusChildren(Node* layer, int floorTag) {
    if (!layer) return;
    for (Node* child : layer->getChildren()) {
        const int tag = child->getTag();
        // Children without a tag belong to no floor and keep their opacity.
        if (tag == kNoTag) continue;
        const bool isFrontWall = (tag & maptag::kFrontWall) != 0;
        const bool isOnFloor = (tag & floorTag) != 0;
        // The comparison swaps the rule for front walls: on the focused floor, a normal child is
        // shown and a front wall hidden; on another floor it is the other way round. Whatever is
        // marked as behind a door is hidden in both cases.
        child->setOpacity((tag & maptag::kBehindDoor) == 0 && isOnFloor != isFrontWall ? kOpaque : 0);
    }
}

}  // namespace

void CIsometricMap::addTrim(int type, FurnitureKind kind, TilePos tile, Facing direction, StackLayer layer,
                            int zOrder) {
    // Trim never displaces what the player owns, nor a lamp post that stands by the rooms.
    if (!isOnMap(tile) || isOccupied(tile, layer)) return;
    // The type also serves as the picture number, unlike in createParts, where the picture is
    // looked up.
    const int id = m_furnitureMng->furnitureCreateByFurnitureType(type, type, tile, direction, {}, kind);
    setStackEntry(tile, layer, id);
    furnitureCreate(id, tile, zOrder);
}

// Searches one step beyond the plot on every side, since trim also stands on tiles outside the
// rooms. objectsAt returns its own list, so removing objects during the loop does not disturb it.
void CIsometricMap::removeTrim(bool (*isTrim)(const Furniture*)) {
    for (const TilePos tile : plotTiles(-1, kPlotSize + 1))
        for (Furniture* object : objectsAt(tile))
            if (isTrim(object)) removeFurnitureProcessing(object);
}

// Rebuilds the front walls along the edge between indoors and outdoors. The old ones always go,
// but new ones come only if the zone's existing floor is the ground floor.
void CIsometricMap::setShopFrontWall(int zone) {
    delShopFrontWall();
    if (zoneExistingFloor(zone) != kGroundFloor) return;
    for (const TilePos tile : plotTiles(0, kPlotSize)) {
        if (!isIndoors(zone, tile)) continue;
        for (const WallSide side : kWallSides)
            if (const TilePos outside = roomTileOf(tile, side); !isIndoors(zone, outside))
                addTrim(objecttype::kFrontWall, FurnitureKind::Wall, outside, facingOf(side), wallLayer(side),
                        mapz::kRim);
    }
}

void CIsometricMap::delShopFrontWall() {
    removeTrim([](const Furniture* object) { return object->getType() == objecttype::kFrontWall; });
}

void CIsometricMap::setShopEdge(int room) {
    // The old trim must go first: addTrim leaves occupied layers alone, so old pieces would block
    // the new ones.
    delShopEdge();
    for (const TilePos tile : plotTiles(-1, kPlotSize)) {
        for (const WallSide side : kWallSides) {
            const TilePos inFront = roomTileOf(tile, side);
            // Where a room tile has no room in front, the rim is put on the tile in front, turned
            // to face the opposite side.
            if (isRealShopTile(tile) && !isRealShopTile(inFront))
                addTrim(objecttype::kFloorRim, FurnitureKind::Window, inFront, facingOf(otherSide(side)),
                        windowLayer(side), mapz::kRim);
            if (ownsWall(tile, side)) addWallTop(tile, side, room);
        }
    }
    // The new trim has to be sorted in among the objects while decoration is open.
    // isDecorationOpen has already made sure that the scene exists.
    if (isDecorationOpen()) m_gameScene->reorderObjectInShop();
}

void CIsometricMap::delShopEdge() { removeTrim(&CFurnitureUtil::isShopEdgeFurniture); }

void CIsometricMap::addWallTop(TilePos tile, WallSide side, int shownRoom) {
    const bool isShown = isWallShown(tile, side, shownRoom);
    addTrim(isShown ? objecttype::kWallTop : objecttype::kHiddenWallTop, FurnitureKind::Window, tile, facingOf(side),
            windowLayer(side), mapz::kWall);

    // A wall runs towards the viewer, along the other wall's line of sight.
    const TilePos next = roomTileOf(tile, otherSide(side));
    // No end piece is needed at a corner, where this tile also owns a wall on the other side, or
    // where the wall simply continues on the next tile.
    if (ownsWall(tile, otherSide(side)) || ownsWall(next, side)) return;
    if (const auto type = wallEndType(isShown, isRealShopTile(next)))
        addTrim(*type, FurnitureKind::Wall, next, facingOf(side), wallLayer(side),
                side == WallSide::Left ? mapz::kWall : mapz::kWindow);
}

bool CIsometricMap::isDecorationOpen() const { return m_gameScene && m_gameScene->isDecorationOpen(); }

// Wall tops are hidden only in the InnerHidden mode. There, a given room shows just its own walls;
// without one, the outer walls are shown as long as decoration is closed.
bool CIsometricMap::isWallShown(TilePos tile, WallSide side, int shownRoom) const {
    if (wallMode() != WallMode::InnerHidden) return true;
    if (shownRoom != kNoRoom) return wallOwner(tile, side) == shownRoom;
    return !isDecorationOpen() && isOuterWall(tile, side);
}

// With decoration open, the wall mode plays no part: all walls show while wallpaper is being
// chosen, otherwise only those of the shown room. With it closed, outer walls are always opaque
// and inner ones follow the mode.
int CIsometricMap::wallOpacity(TilePos tile, WallSide side, int floor, int shownRoom) const {
    if (isDecorationOpen()) {
        const GameSceneDeco* deco = m_gameScene->getM_gameDeco();
        const bool isPapering = deco && (mapcontext::isRelocateMode() || mapcontext::isInteriorMode()) &&
                                deco->getSelectedObjectKind() == FurnitureKind::Wall;
        return isPapering || wallOwner(tile, side, floor) == shownRoom ? kOpaque : 0;
    }
    if (isOuterWall(tile, side) || wallMode() == WallMode::AllShown) return kOpaque;
    return wallMode() == WallMode::InnerSeeThrough ? kSeeThroughOpacity : 0;
}

// Goes over one floor's walls and sets each together with the door and window in it, so that they
// appear and vanish as one.
void CIsometricMap::setWallOpacity(int floor, int room) {
    if (!hasFloorNumber(floor)) return;
    const auto standing = [&](TilePos tile, StackLayer layer) {
        return m_furnitureMng->getFurniture(m_objectStacks[floor][tile][static_cast<int>(layer)]);
    };
    for (const TilePos tile : m_wallArray[floor].tiles()) {
        for (const WallSide side : kWallSides) {
            // Walls that belong to no room are skipped, which is why kNoRoom as the shown room
            // matches none in wallOpacity.
            Furniture* wall = wallOwner(tile, side, floor) == kNoRoom ? nullptr : standing(tile, wallLayer(side));
            if (!wall) continue;
            const int opacity = wallOpacity(tile, side, floor, room);
            const TilePos inFront = roomTileOf(tile, side);
            Furniture* door = m_doorArray[floor][inFront] == kNoRoom ? nullptr : doorAt(inFront);
            // Only the wall that the door stands in opens for it; its neighbour on the other edge stays drawn.
            if (door && wallBehind(door->getDirection()) != side) door = nullptr;

            // A wall with a door is itself hidden, and the door takes the opacity the wall would
            // have had.
            wall->setOpacity(door ? 0 : opacity);
            if (door) door->setOpacity(opacity);
            // Shop edge trim shares the window layers, so it is left out here and keeps its own
            // look.
            if (Furniture* window = standing(inFront, windowLayer(side));
                window && !CFurnitureUtil::isShopEdgeFurniture(window))
                window->setOpacity(opacity);
        }
    }
}

// Updates the walls first, then rebuilds the edge trim for the same room on the plot.
void CIsometricMap::showWallsOf(int room) {
    setWallOpacity(m_focusedFloor, room);
    setShopEdge(room);
}

void CIsometricMap::setFocusedFloor(int floor) {
    m_focusedFloor = floor;
    for (Node* layer : {getMapLayer(), getObjectLayer()}) focusChildren(layer, m_getFloorTag(floor));
    // Comes after the pass by tags so that the finer choice for single walls has the last word.
    // kNoRoom means that no room is singled out.
    setWallOpacity(floor, kNoRoom);
}

// Replaces the lock signs in the middle of the rooms. It goes through all rooms of the place to
// clear old signs, then adds new ones only for the rooms listed by the most recently opened room.
// Nothing changes while visiting.
void CIsometricMap::setRoomUnlockSign() {
    if (mapcontext::isVisiting()) return;
    const RoomDataManager* rooms = RoomDataManager::getInstance();
    const Place place = mapcontext::shownPlace();
    for (const RoomData* room : rooms->getRoomList(std::numeric_limits<int>::max(), place)) {
        Furniture* object = objectAt(centreOf(*room), StackLayer::Floor);
        // The kind is checked so that other things standing in a room's middle stay.
        if (object && object->getKind() == FurnitureKind::FrontBuilding) removeFurnitureProcessing(object);
    }
    const RoomData* current = rooms->getRoomDataByRoomAndMapType(mapcontext::recentOpenRoom(), place);
    if (!current) return;
    addLockSigns(current->short_sign, place == Place::Home ? "home_roomlock_s_%d" : "company_roomlock_s_%d");
    addLockSigns(current->long_sign, place == Place::Home ? "home_roomlock_l_%d" : "company_roomlock_l_%d");
}

// Puts the room's number into the picture name: room 3 with the short home pattern gives
// "home_roomlock_s_3". Numbers without a room are skipped. The old signs must be gone by now,
// since an occupied middle gets no new one.
void CIsometricMap::addLockSigns(const std::vector<int>& rooms, const char* framePattern) {
    for (const int number : rooms) {
        const RoomData* room =
            RoomDataManager::getInstance()->getRoomDataByRoomAndMapType(number, mapcontext::shownPlace());
        // As with the trim, a sign never takes the place of what stands in the room's middle.
        if (!room || isOccupied(centreOf(*room), StackLayer::Floor)) continue;
        const int id =
            m_furnitureMng->furnitureCreate(0, format(framePattern, number), FurnitureKind::FrontBuilding, false);
        setStackEntry(centreOf(*room), StackLayer::Floor, id);
        drawFurniture(id, centreOf(*room));
    }
}
