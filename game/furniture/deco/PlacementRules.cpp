/*
 * Answers whether a piece may be put on a tile, by reading the map, the furniture on it and the
 * catalogues, and changes none of them. canStand is the broad test: it works out the tiles
 * covered, wants them all to be usable floor of one room, and then lets the kind choose the last
 * rule, for doors, windows or everything else. The checks for users' access, indoor tiles, the map
 * shown and the zone are separate, and canStand does not include them.
 */
#include "game/furniture/deco/PlacementRules.h"

#include "game/data/furniture/FurnituresManager.h"
#include "game/data/world/RoomDataManager.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/CFurnitureUtil.h"
#include "game/map/CIsometricMap.h"
#include "game/map/MapContext.h"

#include <algorithm>

namespace placement {
namespace {

const CIsometricMap& map() { return *CIsometricMap::sharedMap(); }

const Furniture* objectAt(TilePos tile, StackLayer layer) {
    return CFurnitureMng::sharedMng()->getFurnitureByTileXY(tile, layer);
}

// The tiles that a single piece or a pair would cover, a pair's other tile first.
std::vector<TilePos> coveredTiles(const Furniture& piece, TilePos tile) {
    // A piece of pair size that has no linked piece yet is treated as a single one and covers just
    // the given tile.
    const Furniture* other = piece.getSize().isPair() ? piece.getLinkedFurniture() : nullptr;
    if (!other) return {tile};
    return {CFurnitureUtil::getLinkedFurniturePointByBaseMove(other->getTilePos(), piece.getTilePos(), tile), tile};
}

// The low kerb round the plot is no wall to hang a window on, nor is the end of a wall.
bool hasWall(TilePos roomTile, WallSide side) {
    // Two things must hold: the map counts the tile behind as wall on that side, and a wall piece
    // really stands there in that side's layer.
    const TilePos behind = wallTileOf(roomTile, side);
    return map().ownsWall(behind, side) && objectAt(behind, wallLayer(side));
}

}  // namespace

bool canStand(const Furniture& piece, TilePos tile) {
    // Block-sized pieces pass here before any tile is looked at, so none of the rules below apply
    // to them.
    if (piece.getSize().isBlock()) return true;
    const std::vector<TilePos> tiles = coveredTiles(piece, tile);
    // Each covered tile must lie in the same room as the anchor tile. A pair therefore cannot
    // stand with one half in each of two rooms.
    const auto isFloorOfTheRoom = [&](TilePos covered) {
        return map().isCanMoveFurnitureAtTile(covered) &&
               map().getRoomByTilePos(covered) == map().getRoomByTilePos(tile);
    };
    if (!std::ranges::all_of(tiles, isFloorOfTheRoom)) return false;
    if (piece.getKind() == FurnitureKind::Door) return canReplaceDoor(tile);
    if (piece.getKind() == FurnitureKind::Window) return canHang(piece, tile);
    // Walls need no free floor. Other kinds need it under every covered tile, so one occupied half
    // is enough to refuse a pair.
    return CFurnitureUtil::isWall(piece.getKind()) || std::ranges::all_of(tiles, isFloorFree);
}

bool canReplaceDoor(TilePos tile) { return map().getIsDoor(tile); }

bool canHang(const Furniture& window, TilePos tile) {
    const WallSide own = wallBehind(window.getDirection());
    // The wall that the window already faces away from is preferred; failing that, the other side
    // is tried. The next line then refuses the tile if that side has no wall either.
    const WallSide side = hasWall(tile, own) ? own : otherSide(own);
    if (!hasWall(tile, side)) return false;
    // A door facing the same way takes up this stretch of wall. The door test comes first, so the
    // floor object's direction is read only on a door tile.
    if (map().getIsDoor(tile) && objectAt(tile, StackLayer::Floor)->getDirection() == facingOf(side)) return false;
    const Furniture* hanging = objectAt(tile, windowLayer(side));
    // Only another window blocks the spot; a different kind of object in the window layer does
    // not.
    return !hanging || hanging->getKind() != FurnitureKind::Window;
}

bool isFloorFree(TilePos tile) { return !map().isOccupied(tile, StackLayer::Floor); }

// Each covered tile is looked at from its own row, where the pair's other piece will stand: taking the anchor's row
// for both would look one column aside.
bool leavesUsersRoom(const Furniture& piece, TilePos tile) {
    for (const TilePos covered : coveredTiles(piece, tile)) {
        for (const WallSide side : kWallSides) {
            const auto* behind =
                dynamic_cast<const FurnitureFunc*>(objectAt(wallTileOf(covered, side), StackLayer::Floor));
            // The cast gives null both for an empty tile and for furniture that is not a
            // FurnitureFunc; neither has a user to block.
            if (!behind) continue;
            if (!CFurnitureUtil::getFurnitureOccupyDir(behind->getKind())) return true;
            // Use and balloon are read from the main piece, so it does not matter which part of a
            // larger piece stands on the tile behind.
            const auto& main = static_cast<const FurnitureFunc&>(behind->mainPiece());
            if (main.m_isUsing || main.getBalloon()) return false;
        }
    }
    return true;
}

bool staysIndoors(const Furniture& piece, TilePos tile) {
    return std::ranges::all_of(coveredTiles(piece, tile),
                               [](TilePos covered) { return map().isRealShopTile(covered); });
}

bool isAtItsPlace(FurnitureKind kind) {
    // Kinds marked Both pass on either map; the others must match the place now shown.
    const Place place = FurnituresManager::getInstance()->getWhereByKind(kind);
    return place == Place::Both || place == mapcontext::shownPlace();
}

bool suitsZone(int objNum, TilePos tile) {
    // The tile leads to its room and the room to its zone, which is then matched against the item.
    const ZONE_NUM zone = RoomDataManager::getInstance()->getZoneByRoom(map().getRoomByTilePos(tile));
    return FurnituresManager::getInstance()->getIsMatchZone(objNum, zone);
}

}  // namespace placement
