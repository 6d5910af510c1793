/*
 * Keeps the player's clerk cats in NpcInven in step with the server, and passes each change on to
 * the scene, the staff screen, the collections and the quests. Handlers change the inventory first
 * and refresh screens afterwards, so that the screens read the new state. Replies that move gold
 * or gems go through takeBalances. Placing a clerk is a round trip: the new place is sent out, and
 * the answer may cause one more request if the clerk belongs elsewhere.
 */
#include "game/net/replies/ZamCallBackClerk.h"

#include <set>

#include "game/character/GCharacterManager.h"
#include "game/data/items/CatMtrlInven.h"
#include "game/data/items/CollectionSetManager.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/staff/NpcGifts.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/NpcManager.h"
#include "game/furniture/shop/PopupUpgradeComp.h"
#include "game/net/replies/ReplyActions.h"
#include "game/net/requests/ZamSendDataClerk.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/family/cats/CatBreedingPopups.h"
#include "game/screens/family/cats/PopupCatLevelup.h"
#include "game/screens/shop/GameSceneCollectionSet.h"
#include "game/screens/social/GameSceneGiveGift.h"
#include "game/screens/staff/UIEmployees.h"
#include "game/ui/PopupXmlOneButton.h"

namespace {

constexpr int kClerkRowsField = 3;
// These are positions within a row; columns 3 and 4 are not read.
enum class ClerkField { Id = 0, Map = 1, Level = 2, Name = 5 };
enum class PurchaseEcho { Row, Id, IsCollectionReward };
enum class PlacementEcho { Id, Extra, Map };
enum class ClerkEcho { Owner, Key, Name };
enum class LevelUpField { Level, Materials };
enum class GrowUpField { Grade, Level, Name };
enum class BreedingField { Result = 0, Id = 1, Wait = 2, Value = 3 };
enum class BreedingResult { Kitten = 1, Material = 2 };
enum class GiftField { Clerk, Gift };
enum class LikeRewardField { Clerk, Type, Value };

NpcInven& clerks() { return *NpcInven::getInstance(); }

UIEmployees* staffScreen() { return ZamUtility::findScreen<UIEmployees>(GAME_POPUP_STATE::Employees); }

// The balances come from the reply's state, not from its data, so replies with quite different
// data can share this. The labels are set last, once the new amounts are in place.
void takeBalances(const Reply& reply) {
    const std::int64_t gold = reply.state()[StateField::Gold].asLong();
    const int gems = reply.state()[StateField::Gems].asInt();
    showGold(withUntoldGold(gold));
    adoptGems(gems);
    if (UIEmployees* screen = staffScreen()) {
        screen->setLabelGold();
        screen->setLabelCash();
    }
}

void countTowardsCollections(int npcId) {
    CollectionSetManager::getInstance()->updateCondition(eConditionType::Cat, npcId, true);
    CollectionSetManager::getInstance()->updateRewarded(npcId);
}

// The clerk's own record changes at once, without waiting for the answer. placeOneOfEachCategory
// depends on that.
void place(InvenNpcInfo& clerk, Place map) {
    clerk.map = map;
    ZamSendDataClerk::callDataNpcPlace(clerk.key, map);
}

// Leaves one placed clerk in each category. Suppose category A has two placed clerks and B has two
// unplaced: the first pass places the first of B and skips the second, the second pass takes away
// the second of A.
void placeOneOfEachCategory() {
    // Taken before the first pass. That is enough, since the first pass only fills categories that
    // had nobody placed and so creates no duplicates.
    const NpcInven::List placed = allIf(clerks().getList(), &InvenNpcInfo::isPlaced);
    for (InvenNpcInfo* clerk : clerks().getList()) {
        if (firstIf(clerks().getListByCategory(clerk->data->npc_category), &InvenNpcInfo::isPlaced)) continue;
        // A clerk that may work in both places goes where the player is now; any other goes to its
        // own place.
        place(*clerk, clerk->data->where == Place::Both ? playerRecord().m_place : clerk->data->where);
    }
    std::set<eNPC_CATEGORY> present;
    for (InvenNpcInfo* clerk : placed) {
        // insert reports false when the category is already in the set, so the first clerk stays
        // and each later one is removed.
        if (!present.insert(clerk->data->npc_category).second) place(*clerk, kNotPlaced);
    }
}

void applyPurchase(const Reply& reply) {
    const int npcId = reply.echo()[PurchaseEcho::Id].asInt();
    const bool isCollectionReward = reply.echo()[PurchaseEcho::IsCollectionReward].asInt() != 0;
    takeBalances(reply);
    // A bought cat starts at level 1 and without a place.
    clerks().addInvenCat(npcId, 1, kNotPlaced);
    countTowardsCollections(npcId);

    auto* collections = ZamUtility::findScreen<GameSceneCollectionSet>(GAME_POPUP_STATE::CollectionSet);
    if (collections && isCollectionReward) collections->receiveCompleteMsg();
    // The list, the characters and the hiring quest are updated only while the staff screen is
    // open.
    if (UIEmployees* screen = staffScreen()) {
        screen->setDPList();
        ZamUtility::getGameScenePtr()->allUserCreate();
        QuestBook::getInstance()->Change_Quest_Value(QUEST_KIND::HireClerk, npcId);
    }
}

void applyPlacement(const Reply& reply) {
    const int npcId = reply.echo()[PlacementEcho::Id].asInt();
    auto map = static_cast<Place>(reply.echo()[PlacementEcho::Map].asInt());
    // Without data for this id the place falls back to Any.
    const Place belongs = fieldOr(NpcManager::getInstance()->getItemByNpcID(npcId), &NpcData::where, Place::Any);
    // Corrects a clerk that belongs to one fixed place but was put in another, and tells the
    // server again. The answer to that second request carries the right place, so the test fails
    // and no third one follows. It relies on the fixed places coming after Both in the enum;
    // taking a clerk off the map is never corrected.
    if (map != kNotPlaced && belongs > Place::Both && belongs != map) {
        map = belongs;
        ZamSendDataClerk::callDataNpcPlace(npcId, map);
    }
    clerks().setNpcMap(npcId, map);
}

}  // namespace

// Replaces the whole inventory with the listed clerks. While visiting, the list is not the
// player's own, so it neither counts towards collections nor causes placements.
void ZamCallBackClerk::processForCatList(const ReplyValue& list) {
    std::vector<InvenNpcInfo> rows;
    for (const ReplyValue& row : list[kClerkRowsField]) {
        rows.push_back({.key = row[ClerkField::Id].asInt(),
                        .name = row[ClerkField::Name].asString(),
                        .level = row[ClerkField::Level].asInt(),
                        .map = static_cast<Place>(row[ClerkField::Map].asInt())});
    }
    const GameScene* scene = ZamUtility::getGameScenePtr();
    // With no scene yet, the clerks are taken to be the player's own.
    const bool ownClerks = !scene || !scene->isVisiting();
    clerks().listClear();
    for (const InvenNpcInfo& row : rows) {
        if (ownClerks) countTowardsCollections(row.key);
        clerks().addInvenCat(row.key, row.level, row.map);
        clerks().setNameQm(row.key, row.name);
    }
    // Has to wait until all rows are in, because it compares the clerks of a category with each
    // other.
    if (ownClerks) placeOneOfEachCategory();
}

void ZamCallBackClerk::callBackCatList(const Reply& reply) {
    if (!reply.succeeded()) return;
    processForCatList(reply.data());
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->processForAllClerkCreate();
    CatBreedingMng::sharedBreedingMng();  // from now on it looks after its icon
}

void ZamCallBackClerk::callBackCatBuy(const Reply& reply) {
    // Unlocked before the success check, so that a refused purchase also gives the controls back.
    if (UIEmployees* screen = staffScreen()) screen->setControlEnable(true);
    if (reply.succeeded()) applyPurchase(reply);
}

void ZamCallBackClerk::callBackCatSale(const Reply& reply) {
    if (!reply.succeeded()) return;
    const int key = reply.data()[0].asInt();
    takeBalances(reply);
    clerks().deleteInvenCat(key);
    if (UIEmployees* screen = staffScreen()) screen->setDPList();
}

void ZamCallBackClerk::callBackNpcPlace(const Reply& reply) {
    if (reply.succeeded()) applyPlacement(reply);
    // Runs after a refused placement too.
    QuestBook::getInstance()->showNewQuestOnNpc();
}

void ZamCallBackClerk::callBackCatRename(const Reply& reply) {
    if (!reply.succeeded()) return;
    const int key = reply.echo()[ClerkEcho::Key].asInt();
    const std::string name = reply.echo()[ClerkEcho::Name].asString();
    clerks().setNameQm(key, name);
    GameScene* scene = ZamUtility::getGameScenePtr();
    // The new name is kept in the inventory in any case; the balloon is renewed only if the clerk
    // has a character in the scene.
    if (GCharacter* character = scene ? scene->getCharacterByNpcId(key) : nullptr) {
        character->setM_NickName(name);
        scene->AddNameBalloonWithJob(character);
    }
}

void ZamCallBackClerk::callBackNpcAlbumSee(const Reply& reply) { logLine("npcalbumsee retCode: %d", reply.retCode()); }

void ZamCallBackClerk::callBackNpcLevelUp(const Reply& reply) {
    // Control comes back whatever the answer: a refused level-up must not leave the screen locked.
    if (UIEmployees* screen = staffScreen()) screen->setControlEnable(true);
    if (!reply.succeeded()) return;
    const int key = reply.echo()[ClerkEcho::Key].asInt();
    const int level = reply.data()[LevelUpField::Level].asInt();
    // Each entry uses up one piece, so a list of 7, 7, 9 takes two of 7 and one of 9.
    for (const ReplyValue& material : reply.data()[LevelUpField::Materials]) {
        CatMtrlInven::getInstance()->consume(material.asInt(), 1);
    }
    // The 0 is in the place of the grade, which only callBackNpcNpcGrowUp fills from its reply.
    clerks().setLevelUpQm(key, 0, level);
    QuestBook::getInstance()->Change_Quest_Value(QUEST_KIND::LevelUpClerk, key);
    // The cards already show the bonus that the notice over them announces.
    if (UIEmployees* screen = staffScreen()) screen->recvMsg_LevelUpCat();
    if (Node* layer = ZamUtility::getGameLayer()) layer->addChild(make<PopupUpgradeComp>(key), zorder::kOverPopup);
}

void ZamCallBackClerk::callBackNpcNpcGrowUp(const Reply& reply) {
    if (!reply.succeeded()) return;
    const int key = reply.echo()[ClerkEcho::Key].asInt();
    const int grade = reply.data()[GrowUpField::Grade].asInt();
    const int level = reply.data()[GrowUpField::Level].asInt();
    takeBalances(reply);
    if (staffScreen()) ZamUtility::getGameScenePtr()->allUserCreate();
    clerks().setLevelUpQm(key, grade, level);

    const InvenNpcInfo* clerk = clerks().getInvenCatUserKey(key);
    // The balances are already taken over by now; an unknown key only leaves out the popup.
    if (!clerk) return;
    const int look = clerk->data->cloth_kind[1];
    // The same look is passed for before and after, and only the grade differs: a new grade of 3
    // is shown as 2 to 3.
    openPopup<PopupCatLevelup>(GAME_POPUP_STATE::SystemMessage, Entrance::None, look, look, grade - 1, grade,
                               clerk->data->npc_id, key);
}

void ZamCallBackClerk::callBackNpcBreeding(const Reply& reply) {
    if (auto* popup = ZamUtility::findScreen<UICatBreedingPopup>(GAME_POPUP_STATE::CatBreeding)) popup->closePopup();
    if (!reply.succeeded()) return;
    const ReplyValue& data = reply.data();
    const auto result = static_cast<BreedingResult>(data[BreedingField::Result].asInt());
    // For any other result the popup has closed, but neither the waiting time nor the inventory
    // changes.
    if (result != BreedingResult::Kitten && result != BreedingResult::Material) return;
    const bool kitten = result == BreedingResult::Kitten;
    const int id = data[BreedingField::Id].asInt();
    const int value = kitten ? data[BreedingField::Value].asInt() : 0;
    // The wait applies to both outcomes. Only a kitten is added to the inventory; for a material
    // the id goes to the popup alone, with a value of 0.
    CatBreedingMng::sharedBreedingMng()->setBreedingTime(data[BreedingField::Wait].asInt());
    if (kitten) clerks().addInvenCat(id, 1, kNotPlaced);
    CatBreedingMng::catBreedingServerCallBack(kitten ? Breeding_Popup_Type::Success : Breeding_Popup_Type::Failure, id,
                                              value);
}

void ZamCallBackClerk::callBackNpcBreedingTM(const Reply& reply) {
    if (reply.succeeded()) CatBreedingMng::sharedBreedingMng()->setBreedingTime(reply.data()[0].asInt());
}

void ZamCallBackClerk::callBackNpcBreedingIns(const Reply& reply) {
    if (auto* popup = ZamUtility::findScreen<UICatBreedingTimePopup>(GAME_POPUP_STATE::CatBreeding))
        popup->closePopup();
    if (!reply.succeeded()) return;
    takeBalances(reply);
    redraw(&GameSceneUI::updateTopInfo);
    // Cleared before btnCatBreeding is called, so that it does not start from the old waiting
    // time.
    CatBreedingMng::sharedBreedingMng()->setBreedingTime(0);
    CatBreedingMng::sharedBreedingMng()->btnCatBreeding();
}

void ZamCallBackClerk::callBackMyClerkGift(const Reply& reply) {
    if (!reply.succeeded()) return showMessage("店員現在不收禮物，\n請稍後再試。");
    NpcGiftInven::getInstance()->decAmount(reply.data()[GiftField::Gift].asInt());
    // Called on the class, so the gift is accepted even when the gift screen has been closed; only
    // the list refresh needs the screen.
    GameSceneGiveGift::acceptGift(reply.data()[GiftField::Clerk].asInt());
    if (auto* screen = ZamUtility::findScreen<GameSceneGiveGift>(GAME_POPUP_STATE::GiveGift)) screen->setDPList();
}

void ZamCallBackClerk::callBackMyClerkRewardlike(const Reply& reply) {
    if (!reply.succeeded()) return;
    takeBalances(reply);
    redraw(&GameSceneUI::updateTopInfo);
    // takeBalances sets only the staff screen's labels, so the gift screen's gold label has to be
    // set here.
    if (auto* screen = ZamUtility::findScreen<GameSceneGiveGift>(GAME_POPUP_STATE::GiveGift)) screen->setGoldLabel();
    const auto type = static_cast<PopupXmlOneButton::GiftType>(reply.data()[LikeRewardField::Type].asInt());
    openPopup<PopupXmlOneButton>(GAME_POPUP_STATE::SystemMessage, Entrance::PopIn, type,
                                 reply.data()[LikeRewardField::Value].asInt());
}
