// What decoration mode tells the server, and what it does with the rows that come back.
#include "game/furniture/deco/GameSceneDeco.h"

#include "game/character/behaviour/AStar.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/furniture/CFurnitureData.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/CFurnitureUtil.h"
#include "game/furniture/deco/DecoScene.h"
#include "game/furniture/deco/PlacementRules.h"
#include "game/map/CIsometricMap.h"
#include "game/map/MapContext.h"
#include "game/net/requests/ZamSendDataItem.h"
#include "game/scene/CleaningController.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"

#include <algorithm>

namespace {

// Anything this small is not a whole layout, and must never overwrite the server's.
constexpr std::size_t kTooFewRows = 12;
// Row counts alone could pass with nearly empty rows, so the text must be long enough too. The
// limits themselves are still too little: 150 characters fail and 151 pass.
constexpr std::size_t kTooShortFurnitureText = 150;
constexpr std::size_t kTooShortTileText = 200;

// The first attempt is the saved tile, which leaves 500 random ones.
constexpr int kRestoreAttempts = 501;

CFurnitureMng& manager() { return *CFurnitureMng::sharedMng(); }

// Rows of other places have no piece here to compare with, so moves and removals skip them.
bool isOnShownMap(const FurnitureDbRow& row) { return Place{row.map()} == mapcontext::shownPlace(); }

bool reachesItsLimit(const Furniture& piece) {
    const int category = FurnituresManager::getInstance()->getKindByCategory(piece.getKind());
    return CFurnitureUtil::isLimitedFunitureKind(category) && CFurnitureUtil::isLimitForFuncFuniture();
}

}  // namespace

// Plain pieces are added up by count, while each functional piece gets an entry of its own with
// its key. Two chairs bought for gold make one entry with count 2; selling one of them adds a
// second entry instead of lowering the first.
void GameSceneDeco::setPurchaseItem(int objNum, ItemDealKind deal, ItemCurrencyKind currency, int count, int key) {
    if (FurnituresManager::getInstance()->getCategoryByObjNum(objNum) < furnitureCategory::kFirstFunctional) {
        // Only a trade of the same kind adds up: a sale or the free doors of the repair must not pass for purchases.
        const auto same = std::ranges::find_if(m_purchaseItemList, [&](const ItemTrade& trade) {
            return trade.objNum == objNum && trade.deal == deal && trade.currency == currency;
        });
        if (same == m_purchaseItemList.end())
            m_purchaseItemList.push_back({objNum, deal, currency, count});
        else
            same->count += count;
        return;
    }
    // The count is not used here: one entry stands for one piece.
    FuncItemTrade trade{objNum, deal, currency, key, {}};
    // The tile comes from the current selection, so a purchase must be recorded while the bought
    // piece is still selected.
    if (deal == ItemDealKind::Buy && selected()) trade.tile = selected()->getTilePos();
    // Key 0 means the caller does not know which copy is sold, so one is looked up among those
    // owned. If none is found the key stays 0.
    if (deal == ItemDealKind::Sell && key == 0)
        if (const InvenFurnitureInfo* owned = FurnitureInven::getInstance()->getForSell(objNum, key))
            trade.key = owned->key;
    m_purchaseFuncItemList.push_back(trade);
}

void GameSceneDeco::initPurchaseItemList() {
    m_purchaseItemList.clear();
    m_purchaseFuncItemList.clear();
}

// Changes nothing, so it can be asked before a payment as well as before a save. All four limits
// must be passed: 12 rows fail, and 13 rows pass only if their text is long enough too.
bool GameSceneDeco::canSave() const {
    const auto furniture = m_map->SearchAllShopFurniture();
    const auto tiles = m_map->SerchAllShopTile();
    return furniture.size() > kTooFewRows && tiles.size() > kTooFewRows &&
           layoutText(furniture).size() > kTooShortFurnitureText && layoutText(tiles).size() > kTooShortTileText;
}

// Empties the purchase lists and the floor totals as it collects them, so the caller must send the
// result or those trades are lost.
DecoChanges GameSceneDeco::takeChanges() {
    // Doors put in by the repair are listed as free, and this must come before the lists are
    // copied below.
    setPurchaseItem(CIsometricMap::basicDoorType(), ItemDealKind::Buy, ItemCurrencyKind::Free, m_map->m_doorPatchCount,
                    0);
    DecoChanges changes{.items = m_purchaseItemList,
                        .funcItems = m_purchaseFuncItemList,
                        .furnitureLayout = layoutText(m_map->SearchAllShopFurniture()),
                        .tileLayout = layoutText(m_map->SerchAllShopTile()),
                        .tileGold = std::exchange(m_tileGold, 0),
                        .tileCash = std::exchange(m_tileCash, 0)};
    initPurchaseItemList();
    // The three run from left to right, so pieces taken out of storage are marked as standing on
    // this map before moves and removals are worked out.
    for (const auto& rows : {getAddedFuncItemList(), getMovedFuncItemList(), getRemovedFuncItemList()})
        changes.storage.insert(changes.storage.end(), rows.begin(), rows.end());
    // The scene keeps the very texts that are sent, so both hold the same layout.
    deco::scene().setM_furnitureData(changes.furnitureLayout);
    deco::scene().setM_tileData(changes.tileLayout);
    return changes;
}

void GameSceneDeco::touchEndedButtonCompleteDP(bool exit) {
    if (mapcontext::isVisiting()) return;
    // Releasing decoration mode below may drop the last other reference to this controller, so one
    // is held until the end.
    const Ref<GameSceneDeco> self = this;
    // A save held back keeps what was paid for the next one, rather than dropping purchases the server never heard of.
    const std::optional<DecoChanges> changes = canSave() ? std::optional{takeChanges()} : std::nullopt;
    // Furniture may have changed which tiles can be walked on, so the reachable tiles and the path
    // data are renewed before returnToPlay brings the clerks and players back.
    m_map->initAccessableTile();
    AStar::resetMapInfo();
    removeCircleCursor();

    // The changes were collected above, so clearing the selection and the chosen item here does
    // not alter what is sent.
    if (exit) returnToPlay();
    if (changes) ZamSendDataItem::callMyShopDP(*changes, exit);
    if (exit) {
        // Without a request there is no reply to end the mode.
        if (!changes) deco::scene().releaseDeco();
        QuestBook::getInstance()->ShowMenuQuest(true);
        deco::scene().getGameUI()->showTopUI();
        return;
    }
    offerNextCopy();
    if (mapcontext::isRelocateMode()) {
        removeRelocateModeIcons();
        deco::scene().setM_isRelocateMode(false);
        initBottomMenuIcons();
    }
}

// Window serves as the neutral kind while nothing is chosen. The key of a sale is left alone, and
// returnToPlay clears it separately.
void GameSceneDeco::forgetChosenItem() {
    m_isItemChosen = m_isGeneratePending = false;
    m_selectedObjectNum = 0;
    m_selectedOBjectKind = FurnitureKind::Window;
    m_item = {};
}

void GameSceneDeco::returnToPlay() {
    GameScene& scene = deco::scene();
    forgetChosenItem();
    m_sellKey = 0;
    resetIdxBuyingItem();
    scene.processForAllClerkCreate();
    scene.addPlayersInShop();
    scene.setDecorationOpen(false);
    // With a wall purchase mark still set, the walls are left as they are shown.
    if (ZamGameData::sharedData()->m_wallPurchaseMark == 0) m_map->showWallsOf(kNoRoom);
    removeBottomMenuIcons();
    removeRelocateModeIcons();
    resetSelectedFurnitureComplete();
    deco::points().setPopPointWithShopDeco();

    scene.setGameState(GameState::Playing);
    GameSceneUI& hud = *scene.getGameUI();
    hud.showTopUI();
    hud.hideSubUI();
    // The cleaning controller may be absent, and its icons stay hidden during tutorial quests.
    if (CleaningController* cleaning = scene.getCleaningController();
        cleaning && !QuestBook::getInstance()->IsTutorialQuest())
        cleaning->view().showAllCleanUI();
    hud.addMainMenuTouchDelegate();
    hud.setMenuPressed(false);
    scene.scheduleStateBalloon();
    scene.schedulePlayerInfo();
    manager().setFurnituresAni(true);
    manager().showLetterBalloon();
}

// After a purchase another of the same item appears beside it, ready to be bought too.
void GameSceneDeco::offerNextCopy() {
    Furniture* bought = selected();
    if (bought) bought->hideSignTile();
    // Blocks and pieces that have reached their limit get no further copy, so the chosen item is
    // forgotten and the series ends here.
    if (bought && (bought->getSize().isBlock() || reachesItsLimit(*bought))) {
        forgetChosenItem();
        return;
    }
    // Outside placing there is no next tile, so finishing a relocation or a sale normally ends at
    // the check below without a new piece.
    std::optional<TilePos> tile = isCanSelectFurniture() ? getNextGenerateLocation() : std::nullopt;
    if (bought && bought->getKind() == FurnitureKind::Wall) {
        // The sample was only there to be dragged from room to room; the room now wears the covering.
        tile = bought->getTilePos();
        // The tile was copied above, since the sample is gone after this. The selection is cleared
        // first so that it does not name a removed object.
        m_map->setM_selectedFurnitureID(kNoObject);
        m_map->removeFurnitureByObjectID(bought->getM_objectID());
    }
    if (!tile || m_selectedOBjectKind == FurnitureKind::BabyBox) return;
    m_isGeneratePending = true;
    // Passed on before generateObject, which may change the selection. After a wall covering it is
    // kNoObject, because the sample has just been removed.
    deco::points().setM_notInstalledSlctFurnId(m_map->getM_selectedFurnitureID());
    generateObject(*tile);
    deco::scene().reorderObjectInShop();
}

std::vector<FurnitureFunc*> GameSceneDeco::getAllFurnitureFuncInMap() const {
    // This works on a copy, so the filtering leaves the manager's own list whole. Only main pieces
    // are kept, so a piece made of several parts is counted once.
    std::vector<FurnitureFunc*> pieces = manager().getFuncFurnitures();
    std::erase_if(pieces,
                  [](const Furniture* piece) { return !piece->isMainFurniture() || !isHasDbKey(piece->getKind()); });
    return pieces;
}

std::vector<StorageChange> GameSceneDeco::getAddedFuncItemList() {
    std::vector<StorageChange> added;
    for (FurnitureFunc* piece : getAllFurnitureFuncInMap()) {
        const FurnitureDbRow& row = piece->getDataForDBlist();
        // Taken out means a saved key whose row still says storage. A new purchase has no saved
        // key yet and reaches the server through the trade list instead.
        if (row.key() == FurnitureDbRow::kUnsavedKey || row.map() != FurnitureDbRow::kInStorage) continue;
        added.push_back({row.key(), StorageChange::Kind::TakenOut, piece->getTilePos()});
        // Marks the row as standing on this map, so the next save does not report the piece as
        // taken out again.
        piece->setDataForDB(FurnitureField::Map, std::to_string(static_cast<int>(mapcontext::shownPlace())));
    }
    return added;
}

std::vector<StorageChange> GameSceneDeco::getMovedFuncItemList() {
    std::vector<StorageChange> moved;
    for (const FurnitureDbRow& row : manager().getFuncDbList()) {
        FurnitureFunc* piece = isOnShownMap(row) ? manager().getBabyFurniture(row.key(), true) : nullptr;
        // Only the tile is compared, so a turn on the spot is no move. A row at (4, 6) with its
        // piece at (4, 9) gives one entry with (4, 9).
        if (!piece || piece->getTilePos() == row.tile()) continue;
        moved.push_back({row.key(), StorageChange::Kind::Moved, piece->getTilePos()});
        // The new tile is written to the piece's data after the entry is made, so the following
        // save compares with the place just reported.
        piece->setPosXForDB(piece->getM_tileX());
        piece->setPosYForDB(piece->getM_tileY());
    }
    return moved;
}

// A row that places its piece on this map while no piece carries its key means the piece was put
// into storage.
std::vector<StorageChange> GameSceneDeco::getRemovedFuncItemList() const {
    std::vector<StorageChange> removed;
    for (const FurnitureDbRow& row : manager().getFuncDbList())
        if (isOnShownMap(row) && !manager().getFuncFurnitureWithKeyForDB(row.key()))
            removed.push_back({row.key(), StorageChange::Kind::PutBack, {}});
    return removed;
}

void GameSceneDeco::processForRenewDBInfo(FurnitureDbRow& row) {
    // A row that is renewed needs nothing more. Otherwise its piece is placed again, but not while
    // visiting, not without the restore flag and not for outdoor tasks.
    if (manager().renewDbRow(row)) return;
    if (mapcontext::isVisiting() || !deco::scene().getFuncFurRestoreFlag() ||
        objecttype::isOutdoorTask(row.objectNum()))
        return;
    // Tries the saved tile first, then random ones, and stops at the first that works. If all 501
    // fail, no piece is placed and the row keeps its saved tile.
    for (int attempt = 0; attempt < kRestoreAttempts; ++attempt)
        if (restoreAt(attempt == 0 ? row.tile() : m_map->getRandomShopTilePosForCharac(), row)) return;
}

bool GameSceneDeco::restoreAt(TilePos tile, FurnitureDbRow& row) {
    const int type = row.objectNum();
    // These checks need only the type and the tile, so they run before a piece is created.
    if (!m_map->isRealShopTile(tile) || !placement::suitsZone(type, tile)) return false;
    const int id = m_map->setNewFurnitureByType(
        {tile, type, CFurnitureData::getListKind(type), CFurnitureData::getItemSize(type)}, Placement::Standing);
    // The remaining rules need a real piece, so it is created first and removed again if one of
    // them fails. Its sprite is made only after it has passed.
    FurnitureFunc* piece = manager().getFuncFurniture(id);
    if (!piece || !placement::staysIndoors(*piece, tile) || !CFurnitureUtil::isUsableFurniture(piece)) {
        m_map->removeFurnitureByObjectID(id);
        return false;
    }
    generateObjectSprite(id, kGroundFloor, false);
    piece->m_isUsable = true;
    piece->setDataForDBlist(row);
    // The piece may stand on a random tile instead of the saved one, so the row is given the tile
    // actually used.
    row.setTile(tile);
    return true;
}
