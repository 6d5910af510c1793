/*
 * Carries out what the buttons of decoration mode ask for, changing the map, the player's
 * balances, the stock and the quests. A confirmed piece goes one of three ways: a relocated one is
 * put down, one from storage is placed at once, and the rest pass through a question whose Yes
 * leads back to the sale or the purchase. Both placing routes end in the same settling step, which
 * removes a replaced piece and files the new one. The controller's item and the map's selected ID
 * are shared by all these steps, so each reads them before the selection is reset. The controller
 * and the map must be set by init before any button is handled.
 */
#include "game/furniture/deco/GameSceneDecoProcess.h"

#include "game/character/effect/EffectManager.h"
#include "game/core/ZamSpriteMap.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/items/CollectionSetManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/furniture/CFurnitureData.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/CFurnitureUtil.h"
#include "game/furniture/deco/DecoScene.h"
#include "game/furniture/deco/PlacementRules.h"
#include "game/map/CIsometricMap.h"
#include "game/map/MapContext.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/ui/PopupClever.h"
#include "game/ui/PopupManager.h"

namespace {

// A bought floor has no selected piece to show its reward over, so buy() converts this fixed
// screen point to map coordinates instead.
constexpr Point kFloorRewardScreenPoint{100, 100};
// The value of a quest that any piece of furniture satisfies.
constexpr int kAnyFurniture = -2;

CFurnitureMng& manager() { return *CFurnitureMng::sharedMng(); }
ZamGameData& player() { return *ZamGameData::sharedData(); }

// The amount is the total for the whole room, already multiplied by the units, so it must not be
// multiplied again.
struct Charge {
    ItemCurrencyKind currency;
    int amount;
};

// A floor or a wall covering is paid for tile by tile, for the whole room.
int unitsOf(const DecoItem& item) {
    // The room is read from the map's m_decoRoom, so the count is right while that still names the
    // room being decorated. In a room of 30 floor tiles a floor is 30 units and a chair is 1.
    const CIsometricMap* map = CIsometricMap::sharedMap();
    if (item.kind == FurnitureKind::Wall) return map->getRoomWallCnt(map->m_decoRoom);
    return item.kind == FurnitureKind::FloorTile ? map->getRoomTileCnt(map->m_decoRoom) : 1;
}

// The one currency that an item is both shown and paid in.
Charge chargeFor(const DecoItem& item) {
    // Gold goes before gems and gems before hearts: an item with price 20 and cash 3 costs 20 gold
    // per unit and no gems. An item with neither becomes a hearts charge, which is 0 when its
    // heart price is 0.
    const int units = unitsOf(item);
    if (item.price > 0) return {ItemCurrencyKind::Gold, item.price * units};
    if (item.cash > 0) return {ItemCurrencyKind::Gems, item.cash * units};
    return {ItemCurrencyKind::Hearts, item.heart * units};
}

// Tells the player what is short.
bool canAfford(const DecoItem& item) {
    // Gold, gems and hearts are checked in that order and the first shortage ends the check, so
    // one message appears at most. A balance equal to the total is enough: 300 gold covers 10
    // tiles at 30 each. A price of 0 passes even with an empty balance.
    const int units = unitsOf(item);
    // The outer lambda picks the shop tab and the inner one is the callback for the popup. It
    // captures the tab by value, so it stays valid after this function has returned.
    const auto openCashShop = [](tCashShop tab) { return [tab] { deco::scene().onStartAddCashGold(tab); }; };
    if (player().getM_gold() < item.price * units)
        PopupClever::askToChargeGold(openCashShop(tCashShop::Gold));
    else if (player().getM_cash() < item.cash * units)
        PopupClever::askToChargeGems(openCashShop(tCashShop::Gems));
    else if (player().m_socialHeart < item.heart * units)
        PopupClever::showMessage("愛心不足。", zorder::kPrompt);
    else
        return true;
    return false;
}

// Does not look at the balance, so canAfford must have passed first. Each balance is reduced
// before its label is redrawn, or the label would show the old amount.
void pay(const Charge& charge) {
    GameSceneUI& hud = *deco::scene().getGameUI();
    if (charge.currency == ItemCurrencyKind::Gold) {
        QuestBook::getInstance()->Change_Quest_Value(QUEST_KIND::SpendGold, charge.amount);
        player().reduceGold(charge.amount);
        hud.LabelTTFWithGold();
    } else if (charge.currency == ItemCurrencyKind::Gems) {
        player().reduceCash(charge.amount);
        hud.LabelTTFWithCash();
    } else {
        QuestBook::getInstance()->Change_Quest_Value(QUEST_KIND::SpendHearts, charge.amount);
        player().reduceSocialHeart(charge.amount);
        hud.LabelTTFWithHeart();
    }
    deco::scene().getDecoPop()->getDecoPopPointUI()->setLabelGoldCash();
}

// A room that no quest asks about gives no quest kind, and then nothing is reported.
void reportRoom(const Furniture& piece) {
    if (const auto kind = questKindForRoom(CIsometricMap::sharedMap()->getRoomByTilePos(piece.getTilePos())))
        QuestBook::getInstance()->Change_Quest_Value(
            *kind, FurnituresManager::getInstance()->getCategoryByObjNum(piece.getType()));
}

void reportPurchase(int type, FurnitureKind kind) {
    logLine("가구 종료 %d", kind);
    QuestBook* quests = QuestBook::getInstance();
    // The purchase is reported under its own kind and again as kAnyFurniture, so quests for a
    // certain kind and quests for any kind both advance.
    quests->Change_Quest_Value(QUEST_KIND::BuyFurniture, static_cast<int>(kind));
    quests->Change_Quest_Value(QUEST_KIND::BuyFurniture, kAnyFurniture);
    quests->Change_Quest_Value(QUEST_KIND::BuyNewFurniture, static_cast<int>(kind));
    CollectionSetManager* sets = CollectionSetManager::getInstance();
    // A set number of 0 means there is no set to reward. A set is noted for its reward only when
    // this piece completes it.
    if (const int set = sets->updateCondition(eConditionType::Furniture, type, true);
        set != 0 && sets->IsCompleted(set))
        sets->setRewardSetID(set);
}

// Clears the selected flag that placeFromStorage tests before calling here, so a piece from
// storage shows the effect once per time the flag is set. A purchase calls this without testing
// it.
void dropPopularity(int type, Point point) {
    player().m_bDecoItemSelected = false;
    EffectManager::sharedMng()->addEffectActionPop(&deco::scene(), CFurnitureData::getDecoPopPoint(type), point, {});
}

// A door takes the place of a door, and a life good that of the one before it.
Furniture* pieceReplacedBy(const Furniture& piece) {
    // The result is null for other kinds and for an empty tile. What stands there may be a part of
    // a larger piece, so its main piece is returned, the one to be stored or removed.
    const bool replaces = piece.getKind() == FurnitureKind::Door || isExpandFur(piece.getKind());
    Furniture* standing = replaces ? manager().getFurnitureByTileXY(piece.getTilePos(), StackLayer::Floor) : nullptr;
    return standing ? &standing->mainPiece() : nullptr;
}

// A functional piece goes back under its own database key and with its level, so its progress is
// kept. A plain piece is counted by type alone.
void returnToStorage(const Furniture& piece) {
    if (const auto* functional = dynamic_cast<const FurnitureFunc*>(&piece))
        FurnitureInven::getInstance()->addAmountFunc(functional->getKeyForDB(), piece.getType(),
                                                     functional->getDataForDBlist().level());
    else
        FurnitureInven::getInstance()->addAmount(0, piece.getType(), 0);
}

}  // namespace

// The other methods use both pointers without testing them, so this must run first, and the
// controller must outlive this object.
bool GameSceneDecoProcess::init(GameSceneDeco* deco) {
    m_deco = deco;
    m_map = CIsometricMap::sharedMap();
    return true;
}

void GameSceneDecoProcess::processAfterRotateButton() {
    Furniture* piece = m_deco->selected();
    if (!piece || piece->getSize().isBlock() || !CFurnitureUtil::getIsRotatableFurniture(piece->getM_objectID()))
        return;
    // A pair that was turned into something may be turned back; any other invalid place must be left first.
    if (!m_map->getM_isFurnitureValidLocation() && !piece->getSize().isPair()) return;
    // The map's direction is set first, then the piece turns to follow it. The turn is already
    // done when the place is checked below, so the check decides what is shown, not whether the
    // piece turns.
    m_map->setSelectedFurnitureDirection();
    piece->rotateByDirectionValue();
    m_deco->showValidity(CFurnitureUtil::getIsCanChangeDirection(piece->getM_objectID(), piece->getDirection(), true) &&
                         placement::isAtItsPlace(piece->getKind()) &&
                         placement::suitsZone(piece->getType(), piece->getTilePos()));
    manager().setUnusableSign();
    deco::scene().reorderObjectInShop();
}

void GameSceneDecoProcess::processAfterKeepButton() {
    // The cast gives null for a plain piece and for no selection, and both go on to storage. The
    // refusal applies to a functional piece in use while relocating.
    const auto* piece = dynamic_cast<FurnitureFunc*>(m_deco->selected());
    if (mapcontext::isRelocateMode() && piece && piece->m_isUsing)
        PopupClever::showMessage("使用中の家具は保管できません。", zorder::kPrompt);
    else
        processItemToInven();
}

void GameSceneDecoProcess::processItemToInven() {
    // The piece is found through the map's selected ID, so it is removed before the selection is
    // reset. For a piece with a database key, the next save finds its row without a piece and
    // reports it as put back.
    m_map->removeFurnitureByObjectID(m_map->getM_selectedFurnitureID());
    m_deco->resetSelectedFurnitureComplete();
    m_deco->removeCircleCursor();
    deco::points().updatePoint(false);
    manager().setUnusableSign();
}

void GameSceneDecoProcess::processAfterSelectButton() {
    Furniture* piece = m_deco->selected();
    // A floor covering has no selected piece, and the clicked tile flag stands in for it. At an
    // invalid place the press does nothing.
    if ((!piece && !m_map->getM_tileClicked()) || !m_map->getM_isFurnitureValidLocation()) return;
    if (mapcontext::isRelocateMode()) {
        deco::points().updatePoint(true);
        m_deco->putDownSelection();
    } else if (m_deco->m_isFromInven && piece) {
        // A piece from storage is already owned, so it is placed without a question or a payment.
        placeFromStorage(*piece);
    } else {
        showYesNoPopup(TradeMode::Buy);
    }
}

void GameSceneDecoProcess::placeFromStorage(Furniture& piece) {
    if (player().m_bDecoItemSelected)
        dropPopularity(piece.getType(), CFurnitureUtil::getScreenPosForFurniture(piece.getTilePos()));
    // Functional pieces are told apart by their database key, so that very one leaves the stock.
    // Plain ones are interchangeable and are counted by type.
    if (const auto* functional = dynamic_cast<FurnitureFunc*>(&piece))
        FurnitureInven::getInstance()->reduceAmountFunc(functional->getKeyForDB());
    else
        FurnitureInven::getInstance()->reduceAmount(piece.getType());
    // The old piece goes to storage before settle, which removes it from the map, because its
    // type, key and level are read from the piece itself.
    if (const Furniture* replaced = pieceReplacedBy(piece)) returnToStorage(*replaced);
    settle(piece);
    processItemFromInven();
}

void GameSceneDecoProcess::processItemFromInven() {
    // Opacity is applied to the current selection, so it comes before the selection is reset
    // below.
    m_map->setSelectedFurnitureOpacity(kOpaque);
    m_deco->resetIdxBuyingItem();
    m_deco->removeCircleCursor();
    m_deco->resetSelectedFurnitureComplete();
}

void GameSceneDecoProcess::settle(Furniture& piece) {
    reportRoom(piece);
    // A wall covering takes no place among the standing pieces, so after its room is reported
    // there is nothing to replace or to file by depth.
    if (piece.getKind() == FurnitureKind::Wall) return;
    // The replaced piece is found and removed before the new one is filed at the same tile.
    if (const Furniture* replaced = pieceReplacedBy(piece)) m_map->removeFurnitureByObjectID(replaced->getM_objectID());
    m_map->changeDepthFurnitureArray(piece.getTilePos(), piece.getM_objectID(), piece.restingLayer());
}

bool GameSceneDecoProcess::isMovedSelectedFurniture() const {
    const Furniture* piece = m_deco->selected();
    const TilePos first = m_map->m_firstFurnitureTile;
    // A starting tile with a 0 in either coordinate counts as not moved. From a start at (5, 7),
    // standing at (5, 8) counts as moved, and so does a turn on the spot.
    return piece && first.x != 0 && first.y != 0 &&
           (piece->getTilePos() != first || piece->getDirection() != m_map->m_firstFurnitureDirection);
}

void GameSceneDecoProcess::processAfterCancelButton(bool reopenShop) {
    const bool isRelocating = mapcontext::isRelocateMode();
    if (isRelocating) {
        // A moved piece goes back to where it was picked up before it is put down, so cancelling
        // leaves the layout as it was.
        if (isMovedSelectedFurniture()) m_deco->relocateSelectedFurniture();
        m_deco->putDownSelection();
    } else {
        // The unpaid item is found through the selection, so it must be taken back before the
        // resets below.
        if (m_deco->isCursorTouchEnable() || m_deco->isBeforeBuyItem()) takeBackUnpaidItem();
        m_deco->resetSelectedFurnitureComplete();
        m_deco->removeCircleCursor();
        m_deco->resetIdxBuyingItem();
        m_deco->hideBottomMenuIcons();
        deco::points().hideUI();
    }
    manager().setUnusableSign();
    player().m_wallPurchaseMark = 0;
    if (reopenShop) m_deco->setPopupCategoryLocation(DecoLocation::ShopList);
    // Leaving a relocation without reopening the shop keeps the current popup state; the other
    // three cases switch to the shop.
    if (reopenShop || !isRelocating) ZamUtility::setGamePopupState(GAME_POPUP_STATE::DecoShop);
}

void GameSceneDecoProcess::takeBackUnpaidItem() {
    if (m_map->getM_tileClicked()) {
        // A floor is tried out by laying it in the room, so the tile kind remembered for the room
        // is laid again.
        m_map->setRoomTile(m_map->m_decoRoom, m_map->m_decoRoomTileKind);
        return;
    }
    const Furniture* piece = m_deco->selected();
    if (!piece) return;
    // Read before the removal below, after which the piece must not be used.
    const bool isCovering = CFurnitureUtil::isWall(piece->getKind());
    // The selection is dropped first, so it does not go on naming a removed object.
    m_map->setM_selectedFurnitureID(kNoObject);
    m_map->removeFurnitureByObjectID(piece->getM_objectID());
    if (isCovering) m_map->setRoomWall(m_map->m_decoRoom, m_map->m_decoRoomWallType);
}

// Without force this does nothing unless an item is being placed. With force the shop state is set
// in either case, but the selection is cleared only while placing.
void GameSceneDecoProcess::processSelectLimitOverFurniture(bool force) {
    const bool isPlacing = m_deco->isCanSelectFurniture();
    if (isPlacing) {
        m_deco->setPopupCategoryLocation(DecoLocation::ShopList);
        m_deco->resetIdxBuyingItem();
        deco::points().hideUI();
    }
    if (isPlacing || force) ZamUtility::setGamePopupState(GAME_POPUP_STATE::DecoShop);
}

void GameSceneDecoProcess::showYesNoPopup(TradeMode mode) {
    // An earlier question is closed first, so the controller holds one at a time. The mode is
    // remembered because the Yes answer comes later and carries none.
    m_deco->closeBuySellPopup();
    m_buySellMode = mode;
    m_deco->m_buySellPopup = makeRef<GameSceneDecoPopup>();
    m_deco->m_buySellPopup->initWithItemInfo(m_deco->getInfoSelectedFurniture(), mode);
}

void GameSceneDecoProcess::processPopupSelectYes() {
    // Nothing may be paid or sold that the server would never hear of.
    if (!m_deco->canSave()) {
        showSystemPopup(SystemPopup::DatabaseTypeError);
    } else if (m_buySellMode == TradeMode::Sell) {
        // The sale is put on the list before the completing call, which sends the list.
        if (!m_deco->isCanSelectFurniture())
            m_deco->setPurchaseItem(m_deco->m_item.objectNum, ItemDealKind::Sell, ItemCurrencyKind::None, 1,
                                    m_deco->m_sellKey);
        // False stays in decoration mode after the save.
        m_deco->touchEndedButtonCompleteDP(false);
    } else if (m_deco->isBeforeBuyItem() && canAfford(m_deco->m_item) &&
               placement::isAtItsPlace(m_deco->m_selectedOBjectKind)) {
        buy();
    }
}

// Expects the checks of processPopupSelectYes to have passed. The trade must be recorded before
// the completing call, which collects the changes for the server.
void GameSceneDecoProcess::buy() {
    // The tutorial counts its purchase only once it is paid: a refused payment must not let the player leave.
    if (QuestBook* quests = QuestBook::getInstance(); quests->IsOnTutorial(tutorial::kFurnishQuest)) {
        m_deco->m_isTutorialItemBought = true;
        quests->m_arrow_sub = tutorial::arrow::kLeaveDecoration;
        quests->SetArrowPosition();
    }
    // A copy, because the completing call below can clear m_item while the rewards and reports
    // after it still need the item.
    const DecoItem item = m_deco->m_item;
    const int units = unitsOf(item);
    const Charge charge = chargeFor(item);
    m_map->setSelectedFurnitureOpacity(kOpaque);
    m_deco->resetIdxBuyingItem();
    // The floor is now paid for, so a later cancel must not take it for one on trial and lay the
    // old tiles again.
    m_map->setM_tileClicked(false);
    pay(charge);

    Point rewardPoint = m_map->getMapPosFromScrPos(kFloorRewardScreenPoint);
    if (Furniture* piece = m_deco->selected()) {
        // Taken before the completing call, which may remove a wall sample or select the next
        // copy.
        rewardPoint = CFurnitureUtil::getScreenPosForFurniture(piece->getTilePos());
        m_deco->setPurchaseItem(piece->getType(), ItemDealKind::Buy, charge.currency, units, 0);
        settle(*piece);
    } else {
        // Only what was paid: a floor priced in both currencies is paid in gold, and its gem price is not owed. The
        // save has no place for hearts, which the server takes for such a floor itself.
        if (charge.currency == ItemCurrencyKind::Gold) m_deco->m_tileGold += charge.amount;
        if (charge.currency == ItemCurrencyKind::Gems) m_deco->m_tileCash += charge.amount;
    }
    logLine("퀘스트 완료 가구 번호 %d", m_map->getM_selectedFurnitureID());
    m_deco->touchEndedButtonCompleteDP(false);

    // Experience is given per unit like the price: 2 for each of 30 tiles makes 60.
    if (item.exp != 0)
        EffectManager::sharedMng()->addEffectActionExp(&deco::scene(), item.exp * units, rewardPoint, {}, true);
    dropPopularity(item.objectNum, rewardPoint);
    if (item.kind != FurnitureKind::FloorTile) reportPurchase(item.objectNum, item.kind);
}

GameSceneDecoPopup::GameSceneDecoPopup() = default;

GameSceneDecoPopup::~GameSceneDecoPopup() = default;

void GameSceneDecoPopup::initWithItemInfo(const DecoItem& item, TradeMode mode) {
    const bool isSale = mode == TradeMode::Sell;
    // A sale shows the item's sell value in gold as it stands, not multiplied by units. A purchase
    // uses the same calculation as buy(), so the price shown is the price taken.
    const Charge charge = isSale ? Charge{ItemCurrencyKind::Gold, item.sell} : chargeFor(item);
    auto* popup = make<PopupClever>(isSale ? "是否要販賣此道具？" : "是否要購買此道具？", POPUP_BTN_CNT::Two);
    popup->setYesSelector({this, &GameSceneDecoPopup::onBtnYes});
    popup->setNoSelector({this, &GameSceneDecoPopup::onBtnNo});
    // The currency's number is used directly as the popup's price type, so the two enums must keep
    // matching values.
    popup->initPrice(POPUP_PRICE_TYPE{static_cast<int>(charge.currency)}, std::to_string(charge.amount));
    popup->open(zorder::kPrompt);
    m_popup = popup;
}

void GameSceneDecoPopup::processTouchPopupBuySell(TradeAnswer answer) {
    // Closing the question drops the controller's reference to this object, so a local one keeps
    // it alive until the end. The controller is held for the same reason.
    const Ref<GameSceneDecoPopup> self = this;
    const Ref<GameSceneDeco> controller = deco::scene().getM_gameDeco();
    // An answer from a question already closed or replaced is ignored, so a second tap cannot pay
    // twice.
    if (!controller || controller->getBuySellPopup() != this) return;
    controller->closeBuySellPopup();
    if (answer == TradeAnswer::Yes) return controller->getM_decoProcess()->processPopupSelectYes();
    // The question had taken the tutorial's pointer away.
    if (QuestBook::getInstance()->IsOnTutorial(tutorial::kPlaceFurniture)) QuestBook::getInstance()->SetArrowPosition();
}

PopupClever* GameSceneDecoPopup::getPopup() const { return m_popup; }
