// The object stacks: what stands where, and how objects come and go.
#include "game/map/CIsometricMap.h"

#include "game/core/ZamSpriteMap.h"
#include "game/furniture/CFurnitureData.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/CFurnitureUtil.h"

#include <algorithm>

namespace {

// Where a part of a piece stands. A block spreads up-right and up-left from its main part.
TilePos partTile(const tFURNITURE_DATA& piece, int index) {
    // The index runs along the width first, then on to the next row. With width 2, index 1 is
    // shifted by (-1, 0), index 2 by (0, -1) and index 3 by (-1, -1).
    if (piece.objSize.isBlock())
        return piece.tile.shifted(-(index % piece.objSize.width()), -(index / piece.objSize.width()));
    // The second half of a pair goes up-left if the piece faces down-left, and up-right for the
    // other directions.
    return piece.tile.neighbour(piece.objDirection == Facing::DownLeft ? TileDirection::UpLeft
                                                                       : TileDirection::UpRight);
}

// Searching for kNoObject finds the lowest free layer, which is how pushFurnitureArray uses it.
std::optional<StackLayer> lowestLayerHolding(const ObjectStack& stack, int id) {
    const auto found = std::ranges::find(stack, id);
    if (found == stack.end()) return std::nullopt;
    return static_cast<StackLayer>(found - stack.begin());
}

// Searches from the top, so gaps below don't matter: entries in layers 0 and 3 alone give layer 3.
std::optional<StackLayer> highestUsedLayer(const ObjectStack& stack) {
    for (int layer = kStackDepth - 1; layer >= 0; --layer)
        if (stack[layer] != kNoObject) return static_cast<StackLayer>(layer);
    return std::nullopt;
}

// Count marks "in no layer" and is refused here, which keeps it from being used as an index into a
// stack.
bool isLayer(StackLayer layer) { return layer >= StackLayer::Backdrop && layer < StackLayer::Count; }

}  // namespace

int CIsometricMap::getElementFurnitureArray(TilePos tile, StackLayer layer) const {
    return isLayer(layer) ? getStack(tile)[static_cast<int>(layer)] : kNoObject;
}

Furniture* CIsometricMap::objectAt(TilePos tile, StackLayer layer) const {
    return m_furnitureMng->getFurniture(getElementFurnitureArray(tile, layer));
}

// Lists the objects from the lowest layer up and leaves out ids without an object. The result is a
// separate list, so a caller may remove objects from the stack while walking through it.
std::vector<Furniture*> CIsometricMap::objectsAt(TilePos tile) const {
    std::vector<Furniture*> objects;
    for (const int id : getStack(tile))
        if (Furniture* object = m_furnitureMng->getFurniture(id)) objects.push_back(object);
    return objects;
}

// Counts used layers. Since stacks can have gaps, this is not the position of the top object.
int CIsometricMap::getLengthFurnitureArray(TilePos tile) const {
    return kStackDepth - static_cast<int>(std::ranges::count(getStack(tile), kNoObject));
}

int CIsometricMap::getLastElementFurnitureArray(TilePos tile) const {
    const auto layer = highestUsedLayer(getStack(tile));
    return layer ? getElementFurnitureArray(tile, *layer) : kNoObject;
}

// Fills the lowest gap, which may lie below objects already there. On a full stack nothing is
// stored and the object's layer becomes Count.
void CIsometricMap::pushFurnitureArray(TilePos tile, int id) {
    if (const auto layer = lowestLayerHolding(getStack(tile), kNoObject))
        insertFurnitureArray(tile, id, *layer);
    else if (Furniture* object = m_furnitureMng->getFurniture(id))
        object->m_stackLayer = StackLayer::Count;
}

int CIsometricMap::popFurnitureArray(TilePos tile) {
    const auto layer = highestUsedLayer(getStack(tile));
    return layer ? spliceFurnitureArray(tile, *layer) : 0;
}

// Overwrites whatever id the layer holds, without telling the object that stood there, so callers
// that must keep it check isOccupied first. Passing kNoObject clears the layer. Off the map or
// with an invalid layer, nothing changes and the answer is false.
bool CIsometricMap::insertFurnitureArray(TilePos tile, int id, StackLayer layer) {
    if (!isOnMap(tile) || !isLayer(layer)) return false;
    setStackEntry(tile, layer, id);
    // Keeps the object's own record of its layer in step with the stack.
    if (Furniture* object = m_furnitureMng->getFurniture(id)) object->m_stackLayer = layer;
    return true;
}

// Empties one layer and returns the id it held. The layers above do not move down, as a layer says
// what sort of thing stands there, and the removed object keeps its old m_stackLayer.
int CIsometricMap::spliceFurnitureArray(TilePos tile, StackLayer layer) {
    const int id = getElementFurnitureArray(tile, layer);
    insertFurnitureArray(tile, kNoObject, layer);
    return id;
}

// Clears the lowest layer that holds the id; an id not in the stack changes nothing.
void CIsometricMap::removeFurnitureArray(TilePos tile, int id) {
    if (const auto layer = lowestLayerHolding(getStack(tile), id)) spliceFurnitureArray(tile, *layer);
}

// Moves a whole piece to another layer. The given tile counts for the given id alone; the other
// parts are moved on their own tiles.
void CIsometricMap::changeDepthFurnitureArray(TilePos tile, int id, StackLayer layer) {
    const auto move = [&](TilePos at, int movedId) {
        // Taking the id out first keeps it from standing in two layers of the same stack.
        removeFurnitureArray(at, movedId);
        insertFurnitureArray(at, movedId, layer);
    };
    move(tile, id);
    Furniture* object = m_furnitureMng->getFurniture(id);
    if (!object) return;
    for (const Furniture* part : object->allParts())
        if (part != object) move(part->getTilePos(), part->getM_objectID());
}

int CIsometricMap::getFurnitureType(int id) const { return m_furnitureMng->getCFurnitureType(id); }

Footprint CIsometricMap::getFurnitureSize(int id) const { return m_furnitureMng->getFurnitureSizeByID(id); }

// The first of two passes over the pieces sets up plain walls only. Doors and windows come in the
// second pass, because their placement fails without a wall behind them.
void CIsometricMap::furnitureSettingFirst(const tFURNITURE_DATA& piece) {
    if (piece.objNum == FurnitureKind::Wall) setNewFurnitureByType(piece, Placement::Standing);
}

void CIsometricMap::furnitureSettingSecond(const tFURNITURE_DATA& piece) {
    // Wall tops are not set up from the data, since setShopEdge builds them.
    if (piece.objType == objecttype::kWallTop) return;
    logLine(">> FurnitureSettingSecond() start");
    logLine(
        ">> FurnitureSettingSecond() tileX = %d, tileY = %d, selectedOBjectType = %d, direction = %d, "
        "selectedOBjectKind = %d, selectedOBjectSize = %d",
        piece.tile.x, piece.tile.y, piece.objType, piece.objDirection, piece.objNum, piece.objSize.code);
    if (piece.objNum != FurnitureKind::Wall) setNewFurnitureByType(piece, Placement::Standing);
    logLine(">> FurnitureSettingSecond() end");
}

// Creates a piece, places each part and returns the main part's id. If one part finds no place,
// the whole piece is removed, including parts already placed, and the answer is kNoObject.
int CIsometricMap::setNewFurnitureByType(const tFURNITURE_DATA& piece, Placement placement) {
    const int id = createParts(piece);
    Furniture* object = m_furnitureMng->getFurniture(id);
    for (const Furniture* part : object->allParts()) {
        const TilePos tile = part->getTilePos();
        // The result is ignored on purpose: for walls it tells whether an old wall was replaced,
        // not whether the new one was placed. The stack itself is asked instead.
        setNewFurniture(tile, part->getM_objectID(), piece.objDirection, placement);
        // A piece that found no place would stay drawn and saved while no stack knows it: it goes at once.
        if (!lowestLayerHolding(getStack(tile), part->getM_objectID())) {
            removeFurnitureByObjectID(id);
            return kNoObject;
        }
    }
    // Down-right needs no further turning. For the other directions the piece is rotated if the
    // check allows it; otherwise its direction goes back by one step.
    if (piece.objDirection == Facing::DownRight) return id;
    if (CFurnitureUtil::getIsCanChangeDirection(id, piece.objDirection, false))
        object->rotateByDirectionValue();
    else
        resetSelectedFurnitureDirection(id);
    return id;
}

// Creates the objects and links them, but puts none into a stack. Parts use consecutive picture
// numbers: with a first picture of 40, part 2 gets picture 42.
int CIsometricMap::createParts(const tFURNITURE_DATA& piece) {
    const int firstPicture = CFurnitureData::getImgNum(piece.objType);
    const auto create = [&](int index, TilePos tile) {
        return m_furnitureMng->furnitureCreateByFurnitureType(piece.objType, firstPicture + index, tile,
                                                              piece.objDirection, piece.objSize, piece.objNum);
    };
    const int id = create(0, piece.tile);
    if (piece.objSize.isPair()) m_furnitureMng->furnitureBind2(id, create(1, partTile(piece, 1)));
    if (piece.objSize.isBlock()) {
        Furniture* main = m_furnitureMng->getFurniture(id);
        // The main part lists itself in slot 0, so the other parts start at slot 1. The loop stops
        // at kMaxParts even if the footprint has more.
        main->setSubFurniture(id, 0);
        for (int index = 1; index < std::min(piece.objSize.partCount(), Footprint::kMaxParts); ++index) {
            const int part = create(index, partTile(piece, index));
            m_furnitureMng->getFurniture(part)->setMainFurniture(id);
            main->setSubFurniture(part, index);
        }
    }
    return id;
}

// Chooses the placement rule by kind. A lifted object skips these rules and goes straight into the
// Lifted layer, while an id without a kind is treated like ordinary floor furniture.
bool CIsometricMap::setNewFurniture(TilePos tile, int id, Facing direction, Placement placement) {
    if (placement == Placement::Lifted) return insertFurnitureArray(tile, id, StackLayer::Lifted);
    const FurnitureKind kind = m_furnitureMng->getFurnitureKind(id).value_or(FurnitureKind::None);
    if (kind == FurnitureKind::Door) return setNewFurnitureDoor(tile, id, direction);
    if (kind == FurnitureKind::Window) return setNewFurnitureWindow(tile, id, direction);
    if (CFurnitureUtil::isWall(kind)) return setNewFurnitureWall(tile, id, direction, kind, placement);
    return setNewFurnitureEtc(tile, id);
}

// A taken place keeps what stands there: emptying it would leave that object on the screen and out of every stack.
bool CIsometricMap::setNewFurnitureEtc(TilePos tile, int id) {
    return !isOccupied(tile, StackLayer::Floor) && insertFurnitureArray(tile, id, StackLayer::Floor);
}

// The window is stored on its own tile, but the wall that carries it stands on the tile behind.
// Only the kind Wall will do here, while a door accepts whatever isWall accepts.
bool CIsometricMap::setNewFurnitureWindow(TilePos tile, int id, Facing direction) {
    const WallSide side = wallBehind(direction);
    const Furniture* wall = objectAt(wallTileOf(tile, side), wallLayer(side));
    // As on the floor, a window already there keeps its place rather than being dropped from the stack.
    if (isOccupied(tile, windowLayer(side)) || !wall || wall->getKind() != FurnitureKind::Wall) return false;
    return insertFurnitureArray(tile, id, windowLayer(side));
}

bool CIsometricMap::setNewFurnitureDoor(TilePos tile, int id, Facing direction) {
    const WallSide side = wallBehind(direction);
    Furniture* wall = objectAt(wallTileOf(tile, side), wallLayer(side));
    if (!wall || !CFurnitureUtil::isWall(wall->getKind())) return false;
    // The door that stood there goes with its place, rather than staying drawn outside the stack.
    removeFurnitureProcessing(doorAt(tile));
    // The old door had to go first, since it would occupy the Floor layer tested here. The wall's
    // picture changes only once the new door is in place.
    if (!setNewFurnitureEtc(tile, id)) return false;
    wall->setTextureForWallBehindDoor();
    return true;
}

// The old object in the wall layer is removed in any case. The result says whether that object was
// a wall, not whether the new one was stored.
bool CIsometricMap::setNewFurnitureWall(TilePos tile, int id, Facing direction, FurnitureKind kind,
                                        Placement placement) {
    const StackLayer layer = wallLayer(wallBehind(direction));
    Furniture* old = objectAt(tile, layer);
    // The kind is read before the removal, after which the old object must not be used.
    const FurnitureKind oldKind = old ? old->getKind() : FurnitureKind::None;
    removeFurnitureProcessing(old);

    // Two wall-like pieces on the same edge become one real wall.
    const bool joinsUp = kind == FurnitureKind::WallLike && oldKind == FurnitureKind::WallLike;
    if (joinsUp) m_furnitureMng->getFurniture(id)->changeKind(FurnitureKind::Wall);
    const bool replacesWall = CFurnitureUtil::isWall(oldKind);
    // A standing wall is always stored. With another placement, a Wall over an old wall is stored,
    // but a Wall on an empty edge is not.
    if (placement == Placement::Standing || joinsUp || (replacesWall && kind == FurnitureKind::Wall))
        insertFurnitureArray(tile, id, layer);
    return replacesWall;
}

void CIsometricMap::removeFurnitureSpriteFromMap(Sprite* sprite) {
    if (sprite) sprite->removeFromParent();
}

// Removes a single part from its stack, the screen, the sprite list and the manager. Deletion from
// the manager comes last because the earlier steps still read the object's tile, id and sprite.
void CIsometricMap::removeFurnitureProcessing(Furniture* object) {
    if (!object) return;
    removeFurnitureArray(object->getTilePos(), object->getM_objectID());
    removeFurnitureSpriteFromMap(object->getM_sprite());
    std::erase(m_arrayShopFurnitures, object->getM_sprite());
    m_furnitureMng->deleteObjectFromList(object);
}

// Takes away the whole piece, whichever part the id names, as every part has its own stack entry
// and sprite.
void CIsometricMap::removeFurnitureByObjectID(int id) {
    Furniture* object = m_furnitureMng->getFurniture(id);
    if (!object) return;
    object->setVisibilityAroundWallByMove({});
    for (Furniture* part : object->allParts()) removeFurnitureProcessing(part);
}

void CIsometricMap::removeBgBuildingAll() {
    // Works on a copy, because each removal takes an object out of the manager's list.
    const CFurnitureMng::ObjectList objects = m_furnitureMng->getM_furnitureObjectIDList();
    for (Furniture* object : objects)
        if (CFurnitureUtil::isScenery(object->getKind())) removeFurnitureProcessing(object);
}
