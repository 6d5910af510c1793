/*
 * Keeps the server-row copy, the occupied state and the standing tiles of usable furniture, on top
 * of what the base class does for a map object. Setup and moves run the base version and adjust
 * the row as well. Occupancy is read through the main piece, so every part of one object gives the
 * same answer. The baby piece picks its picture from the growth step stored under its row key.
 */
#include "game/furniture/FurnitureFunc.h"

#include "game/data/family/BabyManager.h"
#include "game/furniture/CFurnitureData.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/CFurnitureUtil.h"
#include "game/map/MapContext.h"

#include <algorithm>

bool FurnitureFunc::init(const FurnitureSetup& setup) {
    Furniture::init(setup);
    m_occupiedFurnitureId = kNoObject;
    m_timeForDB = CFurnitureData::getRewardValueForDeliverTime(setup.type);
    // In interior mode no row is looked up: the piece only notes its tile and counts as set up.
    if (mapcontext::isInteriorMode()) {
        m_dbRow.setTile(setup.tile);
        return true;
    }
    if (!setup.loadDbRow) return false;
    const FurnitureDbRow* row = CFurnitureMng::sharedMng()->getInfoFurnitureFunc(setup.tile, mapcontext::shownPlace());
    if (row) m_dbRow = *row;
    return row != nullptr;
}

void FurnitureFunc::moveByTile(TilePos tile, bool moveLinked, bool selected) {
    // A saved piece keeps the server's tile in its row until the save reports the move.
    if (moveLinked && isMainFurniture() && getKeyForDB() == FurnitureDbRow::kUnsavedKey) m_dbRow.setTile(tile);
    Furniture::moveByTile(tile, moveLinked, selected);
}

TilePos FurnitureFunc::getPointOccupied() const {
    if (getSize().isPair()) return getTilePos();
    return getTilePos().neighbour(getDirection() == Facing::DownRight ? TileDirection::DownLeft
                                                                      : TileDirection::DownRight);
}

std::optional<TilePos> FurnitureFunc::getOccupiedTilePointByDirection() const {
    const Furniture& main = mainPiece();
    if (showsBack(main.getDirection())) return std::nullopt;
    return main.getTilePos().neighbour(isMirrored(main.getDirection()) ? TileDirection::DownLeft
                                                                       : TileDirection::DownRight);
}

bool FurnitureFunc::getIsHasOccupied() const {
    const auto* main = dynamic_cast<const FurnitureFunc*>(&mainPiece());
    return main && main->m_isHasOccupied;
}

void FurnitureFunc::setIsHasOccupied(bool occupied, bool alsoLinked) {
    m_isHasOccupied = occupied;
    // Readers ask the main piece, so a flag set on the second piece alone does not show through
    // getIsHasOccupied.
    if (!alsoLinked || !getSize().isPair()) return;
    if (auto* linked = dynamic_cast<FurnitureFunc*>(getLinkedFurniture())) linked->m_isHasOccupied = occupied;
}

int FurnitureFunc::getOccupiedFurnitureId() const {
    const auto* main = dynamic_cast<const FurnitureFunc*>(&mainPiece());
    return main ? main->m_occupiedFurnitureId : kNoObject;
}

void CFurnitureBaby::setBabySprite() {
    constexpr int kLastPicturedStep = 3;
    constexpr int kLookCount = 2;
    if (m_babyLook == kNone) return;
    // After the one picture of a newborn comes a picture for each look at each further step.
    const int step = std::min(BabyManager::instance()->getGrowthStep(getKeyForDB()), kLastPicturedStep);
    // With looks 0 and 1, step 1 gives offset 0, step 2 gives 1 or 2, and step 3 gives 3 or 4.
    // Higher steps are capped at 3.
    const int offset = step <= 1 ? 0 : 1 + (step - 2) * kLookCount + m_babyLook;
    showPicture(CFurnitureUtil::pictureName(getType() + offset));
}
