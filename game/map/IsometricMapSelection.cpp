// The object that decoration mode has selected.
#include "game/map/CIsometricMap.h"

#include "game/core/ZamSpriteMap.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/deco/GameSceneDeco.h"
#include "game/map/MapContext.h"
#include "game/scene/GameScene.h"

namespace {

// getMainFurniture answers 0 for this id without looking it up.
constexpr int kReservedObjectId = 10000;

// Turns an object by whole steps and wraps round. Adding the direction count before the remainder
// keeps a step back from going negative: with 4 directions, direction 0 and steps -1 give (0 + 4 -
// 1) % 4 = 3. The linked piece is given the same direction, so both halves of a pair agree.
void turn(Furniture* object, int steps) {
    if (!object) return;
    const int directions = object->getMaxDirectionCnt();
    const Facing direction{(static_cast<int>(object->getDirection()) + directions + steps) % directions};
    object->setDirection(direction);
    if (Furniture* linked = object->getLinkedFurniture()) linked->setDirection(direction);
}

}  // namespace

void CIsometricMap::setSelectFurniture(int id) {
    const Furniture* object = m_furnitureMng->getFurniture(id);
    if (!object) return;
    // Runs before the new id is stored, so the object selected until now gets its full opacity
    // back. The fade further down is then meant for the new one.
    setSelectedFurnitureOpacity(kOpaque);
    m_isFurnitureSelected = true;
    m_selectedFurnitureID = id;
    m_selectedTile = object->getTilePos();
    logLine(">> %s -> m_selectedFurnitureID = %d", __PRETTY_FUNCTION__, id);
    logLine(">> %s -> selectedFurniture's Tile X,Y = (%d, %d)", __PRETTY_FUNCTION__, m_selectedTile.x,
            m_selectedTile.y);

    const bool isDecorating = mapcontext::isDecorating();
    // While decorating, the starting tile and direction are recorded once, when the tile still has
    // its default value. Picking the object up again therefore keeps the origin that
    // isFurnitureMoved compares with. Outside decoration each selection records them anew.
    if (!isDecorating || m_firstFurnitureTile == TilePos{}) {
        m_firstFurnitureTile = m_selectedTile;
        m_firstFurnitureDirection = object->getDirection();
        logLine(">> %s -> m_firstFurnitureTileX, m_firstFurnitureTileY = (%d, %d)", __PRETTY_FUNCTION__,
                m_firstFurnitureTile.x, m_firstFurnitureTile.y);
    }
    if (isDecorating) {
        // Lifting the object out of its old layer leaves that layer free for the placement checks.
        changeDepthFurnitureArray(m_selectedTile, id, StackLayer::Lifted);
        setSelectedFurnitureOpacity(kLiftedOpacity);
    }
}

// Does nothing outside decoration mode, and otherwise reaches every part of the piece.
void CIsometricMap::setSelectedFurnitureOpacity(int alpha) {
    Furniture* object = m_furnitureMng->getSelectedFurniture();
    if (!object || !mapcontext::isDecorating()) return;
    for (Furniture* part : object->allParts()) part->setOpacity(alpha);
}

void CIsometricMap::setSelectedFurnitureDirection() { turn(m_furnitureMng->getSelectedFurniture(), 1); }

// Undoes one step of setSelectedFurnitureDirection, but on the object with the given id.
void CIsometricMap::resetSelectedFurnitureDirection(int id) { turn(m_furnitureMng->getFurniture(id), -1); }

bool CIsometricMap::isCanMoveFurnitureAtTile(TilePos tile) const {
    return isRealShopTile(tile) && isFloorKind(getTileArrayElement(tile));
}

// Tests the floor kind and the Floor layer alone; whether the tile belongs to a room is not asked.
bool CIsometricMap::isRotatableTile(TilePos tile) const {
    return isFloorKind(getTileArrayElement(tile)) && !isOccupied(tile, StackLayer::Floor);
}

bool CIsometricMap::isChangeMousePos(TilePos tile) const {
    const GameSceneDeco* deco = m_gameScene ? m_gameScene->getM_gameDeco() : nullptr;
    // When floor tiles are being laid, the picked tile sprite is compared instead of an object's
    // position, and nothing picked counts as no change.
    if (deco && deco->getSelectedObjectKind() == FurnitureKind::FloorTile) {
        const ZamSpriteMap* picked = deco->getSelectedTile();
        return picked && picked != getShopTileZamSpriteMap(tile);
    }
    const Furniture* object = m_furnitureMng->getSelectedFurniture();
    return object && object->getTilePos() != tile;
}

bool CIsometricMap::isFurnitureMoved() const {
    const Furniture* object = m_furnitureMng->getSelectedFurniture();
    return object && object->getTilePos() != m_firstFurnitureTile;
}

// An id that finds no object comes back unchanged.
int CIsometricMap::getMainFurniture(int id) const {
    if (id == kReservedObjectId) return 0;
    const Furniture* object = m_furnitureMng->getFurniture(id);
    return object && getFurnitureSize(m_selectedFurnitureID).hasParts() ? object->mainPiece().getM_objectID() : id;
}
