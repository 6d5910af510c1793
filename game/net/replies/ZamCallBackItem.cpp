/*
 * Brings the player's furniture up to date with the server. A saved layout leads callBackMyShopDP
 * to request the item list, and callBackMyShopItem spreads the answer over the furniture manager,
 * the inventory, the collections, the map's tasks and the open shop. Smaller handlers take care of
 * cabinets, box installs, mystery box prizes, special sets and upgrades. Counted items, known by
 * id, and keyed pieces, one database row each, are stored by separate overloads of
 * addMyShopItemToInven. What isShopListOpen reports decides both which list is requested and
 * whether the counted items are replaced.
 */
#include "game/net/replies/ZamCallBackItem.h"

#include <algorithm>

#include "game/character/effect/EffectManager.h"
#include "game/character/icon/CIconFurnitureStand.h"
#include "game/core/ZamSpriteMap.h"
#include "game/data/family/BabyManager.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/furniture/FurnitureOwnInven.h"
#include "game/data/furniture/SpecialFurInven.h"
#include "game/data/items/CollectionSetManager.h"
#include "game/data/items/MtrlInven.h"
#include "game/data/quest/QuestBook.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/CFurnitureStand.h"
#include "game/furniture/deco/GameSceneDeco.h"
#include "game/furniture/shop/PopupFurNotification.h"
#include "game/furniture/shop/PopupUpgradeComp.h"
#include "game/furniture/shop/UIDecoShop.h"
#include "game/map/CIsometricMap.h"
#include "game/map/FurnitureDbRow.h"
#include "game/map/MapContext.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/replies/ReplyActions.h"
#include "game/net/requests/ZamSendDataItem.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/legacy/deco/UIDecoShopNew.h"
#include "game/screens/shop/GameSceneMysteryBoxItem.h"
#include "game/screens/social/CCareMng.h"

namespace {

constexpr int kWorkExpField = 4;
enum class CabinetField { Key, Gold };
enum class UpgradeField { Level, Exp, Materials };

CFurnitureMng& manager() { return *CFurnitureMng::sharedMng(); }

GameSceneDeco* decoration() {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    return scene ? scene->getM_gameDeco() : nullptr;
}

// With no decoration mode running this is false; otherwise it is true while furniture on the map
// cannot be selected.
bool isShopListOpen() { return decoration() && !decoration()->isCanSelectFurniture(); }

// The furniture shop, while it shows the player's own furniture.
UIDecoShop* storageList() {
    auto* shop = ZamUtility::findScreen<UIDecoShop>(GAME_POPUP_STATE::DecoShop);
    return shop && shop->getShopState() == eDCSP_STATE::MyFurniture ? shop : nullptr;
}

OwnedItem ownedItem(const ReplyValue& row) { return {row[0].toInt(), row[1].toInt(), row.has(2) ? row[2].toInt() : 0}; }

// The rows must come second: an item with 0 stored and 0 placed is first marked as not held, and a
// row with the same object number then marks it as held.
void updateCollections(const std::vector<OwnedItem>& items, const std::vector<FurnitureDbRow>& rows) {
    CollectionSetManager* sets = CollectionSetManager::getInstance();
    for (const OwnedItem& item : items)
        sets->updateCondition(eConditionType::Furniture, item.id, item.stored > 0 || item.placed > 0);
    for (const FurnitureDbRow& row : rows) sets->updateCondition(eConditionType::Furniture, row.objectNum(), true);
}

// Hands each row of the shown place to whoever manages the furniture now. Separately, a baby box
// that is in storage while a baby is growing at its key triggers the baby's return, except on a
// visit.
void renewPlacedFurniture(std::vector<FurnitureDbRow>& rows) {
    for (FurnitureDbRow& row : rows) {
        if (Place{row.map()} == mapcontext::shownPlace()) {
            // Outside decoration mode too: the baby box of a level-up learns its key here.
            if (decoration())
                decoration()->processForRenewDBInfo(row);
            else
                manager().renewDbRow(row);
        }
        if (row.objectNum() == objecttype::kBabyBox && row.map() == FurnitureDbRow::kInStorage &&
            !mapcontext::isVisiting() && BabyManager::instance()->getGrowingBabyAtFurnKey(row.key()))
            ZamSendDataUser::callBabyReturn();
    }
}

// This is how the proceeds of a sale reach the player. False when the server leaves a value open.
bool takeOverBalances(const ReplyValue& state) {
    if (state.empty()) return true;
    // All four fields are checked before the first is applied, so a reply with exp left open does
    // not change gold or gems either.
    for (const StateField field : {StateField::Gold, StateField::Gems, StateField::Exp, StateField::Level})
        if (state[field].toLong() == kUnchanged) return false;
    refreshMoney(state);
    adoptExp(state[StateField::Exp].toInt());
    redraw(&GameSceneUI::LabelTTF);
    redrawDecorationBar();
    ZamUtility::getGameScenePtr()->accumUiReset();
    return true;
}

// Empties the care lists and builds the profiles again, so pieces no longer in the shown place
// drop out. A piece needs a sprite and a kind that carries a database key to get one.
void rebuildCareProfiles() {
    CCareMng* care = CCareMng::sharedCareMng();
    care->init();
    care->ClearBalloonList();
    care->ClearProfileList();
    care->ClearCareHomeList();
    for (FurnitureFunc* piece : manager().getFuncFurnitures())
        if (isHasDbKey(piece->getKind()) && piece->getM_sprite() &&
            Place{piece->getDataForDBlist().map()} == mapcontext::shownPlace())
            care->addMyHomeProfileWithKind(piece);
}

}  // namespace

void ZamCallBackItem::callBackMyShopDP(const Reply& reply) {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene) return;
    const bool hasWorkExp = reply.succeeded() && reply.data().has(kWorkExpField);
    const int workExp = hasWorkExp ? reply.data()[kWorkExpField].toInt() : 0;
    // The player has left the mode whatever the server thinks of the save.
    if (reply.echo().toText() == ZamSendDataItem::kExitDecoEcho) scene->releaseDeco();
    if (!reply.succeeded()) {
        showSystemPopup(SystemPopup::DatabaseTypeError);
        return;
    }
    if (workExp > 0) EffectManager::sharedMng()->addEffectActionWorkExp(scene, workExp, rewardOrigin(), {}, true);
    // Chosen after a possible releaseDeco, so the purpose follows the mode the player is in now,
    // not the one the save was sent from.
    ZamSendDataItem::callMyShopItem(isShopListOpen() ? ItemListPurpose::Shop : ItemListPurpose::Map);
    CIsometricMap::sharedMap()->m_doorPatchCount = 0;
}

// The reply may hold either list: item for counted decorations, fitem for keyed pieces. Both are
// converted before any holding is changed, and a missing list is told apart from an empty one by
// exists.
void ZamCallBackItem::callBackMyShopItem(const Reply& reply) {
    playerRecord().setM_FitemCode(0);
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!reply.succeeded() || !scene) return;
    const ReplyValue& itemList = reply.data()["item"];
    const ReplyValue& rowList = reply.data()["fitem"];
    const std::vector<OwnedItem> items = readAll(itemList, ownedItem);
    std::vector<FurnitureDbRow> rows = furnitureRows(rowList);

    // On a visit the lists are a friend's and must not count towards the player's collections.
    if (!scene->isVisiting()) updateCollections(items, rows);
    // An empty list says that no decoration is held: without the clear, the last one sold would stay in storage.
    if (itemList.exists() && isShopListOpen()) {
        FurnitureInven::getInstance()->clear();
        addMyShopItemToInven(items);
    }
    if (rowList.exists()) {
        setInfoFurnitureFunc(rowList, false);
        renewPlacedFurniture(rows);
        scene->setFuncFurRestoreFlag(false);
        addMyShopItemToInven(rows);
        scene->resetM_FurnitureTask(rows);
        if (!itemList.exists()) FurnitureInven::getInstance()->clear();
        if (UIDecoShop* shop = storageList(); shop && isShopListOpen()) {
            shop->onMyItemsArrived();
            // When the server leaves a balance open the handler stops here, so the care profiles
            // are not rebuilt from this reply.
            if (!takeOverBalances(reply.state())) return;
        }
        if (auto* shop = ZamUtility::findScreen<UIDecoShopNew>(GAME_POPUP_STATE::DecoShop)) {
            if (!takeOverBalances(reply.state())) return;
            shop->onMyItemsArrived();
        }
        rebuildCareProfiles();
    }
    if (auto* panel = ZamUtility::findScreen<GameSceneMysteryBoxItem>(GAME_POPUP_STATE::MysteryBoxContents))
        panel->resetFurnitureDPList();
}

void ZamCallBackItem::callBackMyFuncItem(const Reply& reply) {
    playerRecord().setM_FitemCode(0);
    if (GameScene* scene = ZamUtility::getGameScenePtr(); scene && reply.succeeded() && reply.data().exists())
        scene->resetM_FurnitureTask(furnitureRows(reply.data()));
}

void ZamCallBackItem::callBackResetCabinet(const Reply& reply) {
    if (!reply.succeeded()) return;
    const int key = reply.data()[CabinetField::Key].toInt();
    const std::int64_t gold = reply.data()[CabinetField::Gold].toLong();
    // The cast gives null both for an unknown key and for a piece that is no stand. A sprite is
    // needed too, since its position is where the coins and the icon appear.
    auto* stand = dynamic_cast<CFurnitureStand*>(manager().getFuncFurnitureWithKeyForDB(key));
    if (!stand || !stand->getM_sprite()) return;
    const Point position = stand->getM_sprite()->getPosition();
    // The drop books the gold when it is collected.
    EffectManager::sharedMng()->addEffectActionGold(ZamUtility::getGameLayer(), static_cast<int>(gold), position, {},
                                                    true);
    // The reply's first entry is the stand's key, not a time: the emptied stand starts its full countdown again.
    stand->setTimeForDB(stand->m_rewardTime);
    CIconFurnitureStandMng::sharedMng()->createIconFurnitureStand(stand, position);
}

void ZamCallBackItem::callBackInstallCfrm(const Reply& reply) {
    if (!reply.succeeded()) return;
    manager().setBoxInstallComplete(reply.echo()[0].toInt());
    if (reply.data().empty()) return;
    playerRecord().reduceCash(reply.data()[0].toInt());
    redraw(&GameSceneUI::LabelTTFWithCash);
}

// On a slow line the list of pieces won can come after the prize has been shown and put away: the open box must not
// stay free on the older list. While the box opens, the list waits for the prize's OK, so as not to stamp the piece
// before the prize is shown.
void ZamCallBackItem::callBackGachaItem(const Reply& reply) {
    if (!reply.succeeded()) return;
    addMyGachaItemToList(integersOf(reply.data()));
    if (auto* panel = ZamUtility::findScreen<GameSceneMysteryBoxItem>(GAME_POPUP_STATE::MysteryBoxContents);
        panel && !panel->isOpening())
        panel->resetFurnitureDPList();
}

// Replaces the whole list of sets, unlike callBackSpecialFur, which adds the single set echoed
// from the request.
void ZamCallBackItem::callBackMySpecialFur(const Reply& reply) {
    if (!reply.succeeded()) return;
    SpecialFurInven::getInstance()->clearListSpecialFur();
    for (const int set : integersOf(reply.data())) SpecialFurInven::getInstance()->set(set);
}

void ZamCallBackItem::callBackSpecialFur(const Reply& reply) {
    if (!reply.succeeded()) return;
    const int reward = reply.data()[0].toInt();
    const int set = reply.echo()[0].toInt();
    // A reward below 1 means no piece was granted, so the set is not recorded as received either.
    if (reward < 1) return;
    SpecialFurInven::getInstance()->add(set);
    FurnitureInven::getInstance()->add(0, reward, 0, 1);
    FurnitureOwnInven::getInstance()->add(reward);
    QuestBook::getInstance()->Change_Quest_Value(QUEST_KIND::GetSpecialFurniture, set);
    PopupFurNotification::announceSetReward(reward);
}

void ZamCallBackItem::callBackFurUpgrade(const Reply& reply) {
    if (!reply.succeeded()) return;
    const int key = reply.echo()[0].toInt();
    const int level = reply.data()[UpgradeField::Level].toInt();
    const int exp = reply.data()[UpgradeField::Exp].toInt();
    const std::vector<int> materials = reply.data()[UpgradeField::Materials].toInts(",");

    // One unit goes for each entry, so 12,12,30 uses two of material 12 and one of 30.
    for (const int material : materials) MtrlInven::getInstance()->consume(material, 1);
    InvenFurnitureInfo* owned = FurnitureInven::getInstance()->getByNo_Key(key);
    if (owned) owned->level = level;
    // A key not found in the inventory, or one without furniture data, counts as kind None; the
    // exp and the quest step still go ahead.
    const FurnitureKind kind = owned && owned->data ? owned->data->Kind : FurnitureKind::None;
    playerRecord().addEXP(exp, true);
    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::DecoShop || storageList())
        PopupUpgradeComp::announceFurniture(key, materials);
    QuestBook::getInstance()->Change_Quest_Value(QUEST_KIND::UpgradeFurniture, static_cast<int>(kind));
}

// With keepWhenSalonRow set, a list that already has a salon row is left untouched, and otherwise
// the new rows are added after the old ones. Without it the list starts empty, so the salon test
// never stops the call and the new rows replace the old.
void ZamCallBackItem::setInfoFurnitureFunc(const ReplyValue& rows, bool keepWhenSalonRow) {
    std::vector<FurnitureDbRow> all = keepWhenSalonRow ? manager().getFuncDbList() : std::vector<FurnitureDbRow>{};
    if (std::ranges::count(all, static_cast<int>(Place::Salon), &FurnitureDbRow::map) > 0) return;
    for (const FurnitureDbRow& row : furnitureRows(rows)) {
        logLine("furniture key %d", row.key());
        friends().addPhotoList(row.text(FurnitureField::CarerMemberNo), row.text(FurnitureField::CarerPhoto));
        all.push_back(row);
    }
    manager().setFuncDbList(std::move(all));
}

// Only the stored count goes in, under key 0 and level 0. The home wall is passed over.
void ZamCallBackItem::addMyShopItemToInven(const std::vector<OwnedItem>& items) {
    for (const OwnedItem& item : items)
        if (item.id != objecttype::kHomeWall) FurnitureInven::getInstance()->set(false, 0, item.id, 0, item.stored);
}

// A keyed piece is either in storage, amount 1, or placed, amount 0. Moving a known piece from
// storage into a room thus takes its amount from 1 to 0 without adding a second entry.
void ZamCallBackItem::addMyShopItemToInven(const std::vector<FurnitureDbRow>& rows) {
    FurnitureInven* holdings = FurnitureInven::getInstance();
    for (const FurnitureDbRow& row : rows) {
        const int amount = row.map() == FurnitureDbRow::kInStorage ? 1 : 0;
        if (InvenFurnitureInfo* known = holdings->getByNo_Key(row.key())) {
            known->level = row.level();
            known->amount = amount;
        } else {
            holdings->set(true, row.key(), row.objectNum(), row.level(), amount);
        }
    }
}

void ZamCallBackItem::addMyShopItemToOwnInven() { FurnitureOwnInven::getInstance()->clearListFurnitureOwn(); }

// The old prizes are dropped first, so ids has to be the complete list, and an empty one leaves
// none.
void ZamCallBackItem::addMyGachaItemToList(const std::vector<int>& ids) {
    MyGachaFurniture::getInstance()->clear();
    for (const int id : ids) MyGachaFurniture::getInstance()->set(id);
}

// Lowers the stored count in place by what the map already shows: with 5 stored, two main pieces
// and one floor tile of that id leave 2. Objects that are not main furniture are passed over.
void ZamCallBackItem::excludeDPItemAmount(OwnedItem& item) {
    for (const Furniture* piece : manager().getM_furnitureObjectIDList())
        if (piece->isMainFurniture() && piece->getType() == item.id) --item.stored;
    for (const tTILE_INFO& floor : CIsometricMap::sharedMap()->SerchAllShopTile())
        if (floor.type == item.id) --item.stored;
}
