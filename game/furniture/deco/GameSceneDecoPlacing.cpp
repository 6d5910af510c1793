// Putting a shop's item on the map, picking furniture up, and following the finger.
#include "game/furniture/deco/GameSceneDeco.h"

#include "game/character/balloon/BalloonKind.h"
#include "game/character/effect/EffectManager.h"
#include "game/core/ZamSpriteMap.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/world/RoomDataManager.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/CFurnitureUtil.h"
#include "game/furniture/deco/CursorCircle.h"
#include "game/furniture/deco/DecoScene.h"
#include "game/furniture/deco/PlacementRules.h"
#include "game/map/CIsometricMap.h"
#include "game/map/MapContext.h"
#include "game/scene/GameScene.h"
#include "game/ui/PopupClever.h"
#include "game/ui/PopupManager.h"

namespace {

CFurnitureMng& manager() { return *CFurnitureMng::sharedMng(); }

CursorCircle::Layout layoutForOwnedPiece() {
    switch (decideFurnitureUI()) {
        case FurnitureShop::BabyBox: return CursorCircle::Layout::BabyBox;
        case FurnitureShop::Life: return CursorCircle::Layout::LifeGood;
        default: return CursorCircle::Layout::Furniture;
    }
}

// A piece from storage brings its server row along, which still says that it is in storage.
void adoptStoredRow(FurnitureFunc& piece, int key) {
    if (const FurnitureDbRow* row = manager().getInfoFurnitureFunc(key)) piece.setDataForDBlist(*row);
    // Set whether or not a row was found. The storage mark below comes after the row is copied, so
    // that the copy cannot overwrite it.
    piece.setKeyForDB(key);
    piece.setDataForDB(FurnitureField::Map, std::to_string(FurnitureDbRow::kInStorage));
}

}  // namespace

bool GameSceneDeco::isCanFurnitureSet(TilePos tile, bool firstCheck) const {
    const Furniture* piece = selected();
    // The piece's own tile passes without a check while it is being dragged, or its own place
    // would count against it. With `firstCheck` the shortcut is off: a piece just created already
    // stands on the tile in question, and that tile still has to be judged.
    return piece && ((!firstCheck && tile == piece->getTilePos()) || placement::canStand(*piece, tile));
}

bool GameSceneDeco::isCanFurnitureSetDoor(TilePos tile) const { return placement::canReplaceDoor(tile); }

bool GameSceneDeco::isCanFurnitureSetWallDeco(TilePos tile) const {
    return selected() && placement::canHang(*selected(), tile);
}

bool GameSceneDeco::isCanFurnitureSetEtc(TilePos tile) const { return placement::isFloorFree(tile); }

bool GameSceneDeco::isCanFurnitureSetCharOccupied(TilePos tile) const {
    // With nothing selected, nothing can block furniture in use, so the answer is yes.
    return !selected() || placement::leavesUsersRoom(*selected(), tile);
}

bool GameSceneDeco::isMovableShopTile(TilePos tile) const {
    // Only a touch that began inside the cursor circle drags the item; other movements are left to
    // the map.
    if (!m_cursorCircle || !m_cursorCircle->getM_isTouchedInCircle()) return false;
    if (m_selectedOBjectKind == FurnitureKind::Wall && m_map->isRealShopWall(tile)) return true;
    // Furniture is judged through the placement rules, while a floor has no piece and needs only a
    // real shop tile. A wall covering that is not over a wall is judged like other furniture.
    return selected() ? placement::staysIndoors(*selected(), tile) : m_map->isRealShopTile(tile);
}

bool GameSceneDeco::checkSelectFurniture(TilePos tile, StackLayer layer, Point touch) {
    const Furniture* object = manager().getFurnitureByTileXY(tile, layer);
    if (!object || object->getKind() == FurnitureKind::Wall || object->getKind() == FurnitureKind::Door) return false;
    if (CFurnitureUtil::isShopEdgeFurniture(object) || CFurnitureUtil::isScenery(object->getKind())) return false;
    // The id is that of the main piece, so touching any part of a larger object picks up the
    // whole.
    const int id = object->mainPiece().getM_objectID();
    // While an unpaid item is in hand no other object can be picked up, so a purchase has to be
    // finished or cancelled first. An unpaid item with id 7 lets only object 7 through.
    if ((isBeforeBuyItem() && id != m_idxBuyingItem) || !CFurnitureUtil::isTouchFurnitureByAlpha(object, touch))
        return false;
    m_map->setSelectFurniture(id);
    return true;
}

// Only notes the choice. Nothing appears on the map until generateObject runs with
// m_isGeneratePending set.
void GameSceneDeco::select(int objNum, FurnitureKind kind, Footprint size) {
    m_selectedObjectNum = objNum;
    m_selectedOBjectKind = kind;
    m_selectedObjectSize = size;
    m_isItemChosen = true;
}

void GameSceneDeco::generateObject(TilePos tile, int floor) {
    // The pending flag lets each hand-over create one item only, however often this is called. In
    // the tutorial a second item is refused once the first is bought, and the flag then stays set.
    if (!m_isGeneratePending || (m_isTutorialItemBought && QuestBook::getInstance()->IsTutorialQuest())) return;
    m_isGeneratePending = false;
    const bool isFloor = m_selectedOBjectKind == FurnitureKind::FloorTile;
    if (isFloor)
        generateTile(tile);
    else
        generateFurniture(tile, floor);
    deleteAndDrawShopTiles();
    playEffect(Sound::Tap);
    manager().setUnusableSign();

    // The methods above have already judged the spot. This check can only turn the answer to
    // invalid, for an item outside its proper place or zone.
    if (placement::isAtItsPlace(m_selectedOBjectKind) && placement::suitsZone(m_selectedObjectNum, tile)) return;
    showValidity(false);
    if (isFloor)
        EffectManager::sharedMng()->addEffectDecoWarning(&deco::scene(),
                                                         m_map->GetRealPositionWithMapObject(getSelectedTile()),
                                                         mapcontext::isAtHome() ? eEFFECT::Garden : eEFFECT::Home);
}

void GameSceneDeco::generateTile(TilePos tile) {
    logLine("### m_selectedOBjectKind: TILE");
    // Set before the cursor is made: createCircleCursor reads this flag to target a floor instead
    // of a piece, and to pick the layout for unpaid items.
    m_map->setM_tileClicked(true);
    // No object is selected: the old floor's kind, taken for an id, would pick some piece that happens to bear it.
    m_map->setM_selectedFurnitureID(kNoObject);
    m_map->setPreTileKind(tile);
    tryFloorOn(tile);
    m_selectedTile = tile;
    createCircleCursor();
    // Follows the cursor's creation so that its done button receives the state as well.
    showValidity(m_map->isRealShopTile(tile));
}

// Lays the chosen floor in the whole room that holds the tile. The old kind is read before it is
// overwritten, because moveObjectTile needs it to restore the room when the finger goes on to
// another one.
void GameSceneDeco::tryFloorOn(TilePos tile) {
    const int room = m_map->getRoomByTilePos(tile);
    m_map->m_decoRoom = room;
    m_map->m_decoRoomTileKind = m_map->getTileArrayElement(tile);
    m_map->setRoomTile(room, m_selectedObjectNum);
    focusRoom(room);
}

void GameSceneDeco::tryWallOn(int room) {
    m_map->m_decoRoom = room;
    // Read before the new wall is set, so that moveObjectFurniture can give the room its old wall
    // back when the covering is dragged elsewhere.
    m_map->m_decoRoomWallType = m_map->getRoomWall(room);
    m_map->setRoomWall(room, m_selectedObjectNum);
}

void GameSceneDeco::generateFurniture(TilePos tile, int floor) {
    logLine("### m_selectedOBjectKind: %d - %d", m_selectedOBjectKind, m_selectedObjectSize.code);
    const int id = m_map->setNewFurnitureByType({tile, m_selectedObjectNum, m_selectedOBjectKind, m_selectedObjectSize},
                                                Placement::Lifted);
    Furniture* piece = generateObjectSprite(id, floor, false);
    if (!piece) return;
    // A piece from the player's stock is already owned. Leaving the id empty keeps isBeforeBuyItem
    // false, which gives the cursor the owned layout instead of the unpaid one.
    m_idxBuyingItem = m_isFromInven ? kNoObject : id;
    if (auto* functional = dynamic_cast<FurnitureFunc*>(piece); functional && m_isFromInven)
        adoptStoredRow(*functional, m_map->getM_selectedFurnitureKey());
    piece->rotateWallDecoByMove(tile);

    const int room = m_map->getRoomByTilePos(tile);
    if (m_selectedOBjectKind == FurnitureKind::Wall) {
        tryWallOn(room);
        ZamGameData::sharedData()->m_wallPurchaseMark = kWallTriedOn;
    }
    resetFirstFurnitureInfo();
    m_map->setM_isFurnitureclicked(true);
    // The selection has to stand before the cursor is made, since createCircleCursor gives up when
    // there is neither a floor nor a selected piece.
    m_map->setSelectFurniture(id);
    createCircleCursor();
    focusRoom(room);
    // The full check is asked for because the piece already stands on this tile, and the dragging
    // shortcut would accept it unseen.
    showValidity(isCanFurnitureSet(tile, true));
    m_isItemChosen = false;
}

Furniture* GameSceneDeco::generateObjectSprite(int id, int floor, bool mainOnly) {
    Furniture* piece = manager().getFurniture(id);
    if (!piece) return nullptr;
    // Each part is drawn at its own tile, so an object of several parts needs one call per part.
    for (const Furniture* part : mainOnly ? std::vector{piece} : piece->allParts())
        m_map->drawFurniture(part->getM_objectID(), part->getTilePos(), floor);
    return piece;
}

void GameSceneDeco::deleteAndDrawShopTiles() {
    for (const int floor : {kGroundFloor, kGroundFloor + 1}) m_map->reloadShopTiles(floor);
}

void GameSceneDeco::focusRoom(int room) {
    // A touch outside the rooms leaves the room shown before in focus.
    if (room == kNoRoom) return;
    m_map->showWallsOf(room);
    // This field also names the room whose floor or wall is being tried out. While a trial runs,
    // its old look must be restored before the focus moves on, or it would be put back in the
    // wrong room.
    m_map->m_decoRoom = room;
}

// Keeps three things in step: the map's flag, which exitDecoMode reads to confirm or cancel, the
// cursor's done button, and the coloured tiles under the piece. A floor has no selected piece and
// so shows no such tiles.
void GameSceneDeco::showValidity(bool valid) {
    m_map->setM_isFurnitureValidLocation(valid);
    if (m_cursorCircle) valid ? m_cursorCircle->enableBtnDone() : m_cursorCircle->disableBtnDone();
    if (Furniture* piece = selected()) piece->setVisibleSignTile(valid ? TileColor::Free : TileColor::Blocked, true);
}

void GameSceneDeco::createCircleCursor() {
    removeCircleCursor();
    const bool isFloor = m_map->getM_tileClicked();
    Furniture* piece = selected();
    if (!isFloor && !piece) return;
    // Whether furniture is in use is asked of its main piece. If it is, the selection is put down
    // and no cursor is left, which tells touchBegan that the pick-up was refused.
    if (const auto* functional = isFloor ? nullptr : dynamic_cast<FurnitureFunc*>(&piece->mainPiece());
        functional && functional->m_isUsing) {
        PopupClever::showMessage("家具任務執行中\n請勿編輯");
        putDownSelection();
        return;
    }
    const Ref<CursorCircle> cursor = makeRef<CursorCircle>();
    // The cursor is kept only if it could be set up; otherwise the field stays null.
    if (cursor->init(m_map->getM_selectedFurnitureID(),
                     isBeforeBuyItem() ? CursorCircle::Layout::Unpaid : layoutForOwnedPiece(),
                     isFloor ? CursorCircle::Target::FloorTile : CursorCircle::Target::Furniture))
        m_cursorCircle = cursor;
}

void GameSceneDeco::putDownSelection() {
    // Opacity and drawing depth need the selected piece, so they are put right before the
    // selection is cleared.
    m_map->setSelectedFurnitureOpacity(kOpaque);
    if (const Furniture* piece = selected())
        m_map->changeDepthFurnitureArray(piece->getTilePos(), piece->getM_objectID(), piece->restingLayer());
    resetSelectedFurnitureComplete();
    removeCircleCursor();
}

void GameSceneDeco::touchBegan(Point point) {
    // Stored ahead of the early return, because the bottom buttons compare it with the end of the
    // touch even when nothing can be selected.
    m_pointTouchBegan = point;
    if (m_bResourceDownload || !isCanSelectFurniture()) return;
    m_isTouching = true;

    if (m_cursorCircle) {
        const bool isFloor = m_cursorCircle->getM_nObjectKind() == CursorCircle::Target::FloorTile;
        // A floor is left out because the tile flag already marks it as held, and the furniture
        // flag would claim that a piece is in hand.
        if (m_cursorCircle->isTouchBeganInCircle(point) && !isFloor) m_map->setM_isFurnitureclicked(true);
        rememberGrip(point);
        return;
    }
    if (isHoldingSomething()) return;
    // Standing furniture can be lifted only in relocation mode. While shopping, a touch on it
    // merely brings its room into focus.
    if (mapcontext::isRelocateMode() && pickUpFurnitureAt(point)) {
        createCircleCursor();
        if (!m_cursorCircle) return;
        m_map->setM_isFurnitureclicked(true);
        // The same touch may go on to drag the piece.
        m_cursorCircle->isTouchBeganInCircle(point);
        rememberGrip(point);
        focusRoom(m_map->getRoomByTilePos(selected()->getTilePos()));
        // The piece has not left its place yet, so that place counts as valid.
        showValidity(true);
        return;
    }
    focusRoom(m_map->getRoomByTilePos(m_map->getTilePosFromScrPos(point)));
}

void GameSceneDeco::rememberGrip(Point point) {
    const TilePos tile = selected() ? selected()->getTilePos() : m_selectedTile.value_or(TilePos{});
    // The distance from the finger to the item's tile is kept, so that the item does not jump
    // under the finger. With the tile at (200, 150) and the finger at (210, 140) the gap is (-10,
    // 10); moving the finger to (260, 180) then aims at (250, 190).
    m_gapTileAndTouchBegan = m_map->getScrPosFromMapPos(CFurnitureUtil::getScreenPos(tile)) - point;
    logLine(">> %s -> m_gapTileAndTouchBegan = %d, %d", __PRETTY_FUNCTION__, static_cast<int>(m_gapTileAndTouchBegan.x),
            static_cast<int>(m_gapTileAndTouchBegan.y));
}

// checkSelectFurniture selects what it accepts, so the search has to stop at the first hit, or a
// later one would replace the selection.
bool GameSceneDeco::pickUpFurnitureAt(Point point) {
    // From the front row backwards and, in a tile, from the layer drawn in front, so that what the player sees under
    // the finger wins: a piece of furniture before the window behind it.
    for (int y = kMapRows - 1; y >= 0; --y)
        for (int x = 0; x < kMapColumns; ++x)
            for (int layer = kStackDepth - 1; layer >= 0 && m_map->isRealShopTile({x, y}); --layer)
                if (checkSelectFurniture({x, y}, StackLayer{layer}, point)) return true;
    return false;
}

void GameSceneDeco::touchMoved(Point point) {
    if (m_buySellPopup || !isCanSelectFurniture()) return;
    if (m_bResourceDownload) {
        logLine(">> m_bResourceDownload == true");
        showSystemPopup(SystemPopup::FurnitureDownloading);
        return;
    }
    // A drag needs a touch that touchBegan accepted and something in hand. A selected piece whose
    // size is a block is not moved by dragging.
    if (!isRealFurnitureSelected() || (selected() && selected()->getSize().isBlock())) return;
    if (QuestBook::getInstance()->IsOnTutorial()) return;
    const auto target = dragTarget(m_cursorCircle ? point + m_gapTileAndTouchBegan : point);
    if (target && isMovableShopTile(*target)) moveObject(*target);
}

// Tile rectangles can overlap, so more than one may contain the point, and the one whose position
// is nearest wins. At distances 12 and 9 the second is taken; at equal distances the first found
// stays. Tiles in row or column 0 are passed over, and a point outside the rest gives no target.
std::optional<TilePos> GameSceneDeco::dragTarget(Point point) const {
    std::optional<TilePos> target;
    float nearest = 0;
    for (ZamSpriteMap* sprite : m_map->getM_arrayTiles()) {
        const TilePos tile{static_cast<int>(sprite->getM_tileX()), static_cast<int>(sprite->getM_tileY())};
        if (tile.x == 0 || tile.y == 0 || !ZamUtility::getRectInMap(sprite).contains(point)) continue;
        const float distance = (m_map->GetRealPositionWithMapObject(sprite) - point).length();
        if (target && distance >= nearest) continue;
        logLine(target ? ">> movedPoint = %d, %d (%f, %f)" : ">> movedPoint = %d, %d (%f, %f) #first", tile.x, tile.y,
                point.x, point.y);
        target = tile;
        nearest = distance;
    }
    return target;
}

void GameSceneDeco::moveObject(TilePos tile) {
    if (!m_map->isChangeMousePos(tile)) return;
    logLine(">> tile.X = %d, tile.Y = %d (after)", tile.x, tile.y);
    if (m_map->getM_tileClicked())
        moveObjectTile(tile);
    else
        moveObjectFurniture(tile);
}

void GameSceneDeco::moveObjectTile(TilePos tile) {
    if (!m_map->isRealShopTile(tile)) return;
    if (m_map->getRoomByTilePos(tile) != m_map->m_decoRoom) {
        // A room of the wrong zone is refused before anything changes, so the floor stays on trial
        // in the room it was in.
        if (!placement::suitsZone(m_selectedObjectNum, tile)) return;
        // The old floor goes back first, because tryFloorOn overwrites both the remembered room
        // and the remembered kind.
        m_map->setRoomTile(m_map->m_decoRoom, m_map->m_decoRoomTileKind);
        tryFloorOn(tile);
        showValidity(true);
    }
    m_selectedTile = tile;
}

void GameSceneDeco::moveObjectFurniture(TilePos tile) {
    Furniture* piece = selected();
    if (!piece || !placement::suitsZone(piece->getType(), tile)) return;
    // A wall covering may be dragged over the walls themselves, everything else only over the floor.
    if (!(piece->getKind() == FurnitureKind::Wall ? m_map->isShopArea(tile) : m_map->isShopTileArea(tile))) return;
    const int room = m_map->getRoomByTilePos(tile);
    // Worked out now, because tryWallOn changes the remembered room and the comparison would then
    // find no difference.
    const bool changesRoom = room != m_map->m_decoRoom;
    if (piece->getKind() == FurnitureKind::Wall && changesRoom) {
        // The garden takes no wall covering. Leaving here keeps both the piece and the tried wall
        // where they were.
        if (RoomDataManager::getInstance()->getZoneByRoom(room) == zone::kGarden) return;
        m_map->setRoomWall(m_map->m_decoRoom, m_map->m_decoRoomWallType);
        tryWallOn(room);
    }

    // Has to be asked before the move. Afterwards the tile would be the piece's own, and
    // isCanFurnitureSet would accept it without a check.
    const bool fits = isCanFurnitureSet(tile, false) && placement::isAtItsPlace(piece->getKind());
    m_map->setSelectFurniture(piece->getM_objectID());
    piece->moveByTile(tile, true, true);
    if (changesRoom) focusRoom(room);
    // Before the signs are redone: a neighbour that this very piece blocks must not count as waiting for care.
    manager().removeBalloonByKind(balloon::kUnusable);
    showValidity(fits && isCanFurnitureSetCharOccupied(tile));
    manager().setUnusableSign();
    deco::scene().reorderObjectInShop();
}

void GameSceneDeco::touchEnded(Point point, int touchCount) {
    // A button may end the mode during this call, so a reference is held until it returns.
    const Ref<GameSceneDeco> self = this;
    // While resources are downloading, only the bottom buttons react.
    if (!m_bResourceDownload) {
        if (m_buySellPopup || !isCanSelectFurniture() || deco::points().touchPopPointEnded(point)) return;
        m_isTouching = false;
        // The cursor is held locally because its own button may remove it. Only a single-finger
        // touch can press its buttons.
        if (const Ref<CursorCircle> cursor = m_cursorCircle;
            cursor && touchCount == 1 && cursor->touchEndedCursorButton(point))
            return;
        // Something marked as held without a cursor can no longer be confirmed or cancelled, so it
        // is let go.
        if (isHoldingSomething() && !m_cursorCircle) resetSelectedFurnitureComplete();
    }
    touchEndedBottomUI(point);
}

bool GameSceneDeco::isDisableMapTileMove() const {
    return !isCanSelectFurniture() || m_buySellPopup || (m_cursorCircle && m_cursorCircle->getM_isTouchedInCircle());
}

// Tries up to three neighbouring tiles in a fixed order and returns the first that fits. For a
// chair whose DownRight neighbour is not floor but whose DownLeft neighbour is, the answer is
// DownLeft. If none fits, or nothing is in hand, there is no location.
std::optional<TilePos> GameSceneDeco::getNextGenerateLocation() const {
    const Furniture* piece = selected();
    const bool isFloor = m_selectedOBjectKind == FurnitureKind::FloorTile;
    if (isFloor ? !m_selectedTile : !piece) return std::nullopt;
    const TilePos from = isFloor ? *m_selectedTile : piece->getTilePos();

    // What hangs on a wall goes on along it, over the walls too; the rest goes on over the floor.
    const bool hangsOnAWall =
        !isFloor && (piece->getKind() == FurnitureKind::Wall || piece->getKind() == FurnitureKind::Window);
    const bool followsLeftWall = hangsOnAWall && piece->getDirection() != Facing::DownLeft;
    // Looks only at the kind of ground and not at what stands there. Whether the spot is free is
    // judged when the copy is generated.
    const auto fits = [&](TilePos tile) {
        return hangsOnAWall ? m_map->isShopArea(tile) : m_map->isShopTileArea(tile);
    };
    using enum TileDirection;
    for (const TileDirection direction :
         followsLeftWall ? std::array{DownLeft, UpLeft, DownRight} : std::array{DownRight, DownLeft, UpLeft})
        if (fits(from.neighbour(direction))) return from.neighbour(direction);
    return std::nullopt;
}
