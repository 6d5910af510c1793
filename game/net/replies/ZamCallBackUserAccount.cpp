// Replies about logging in, making an account, levelling up and buying rooms.
#include "game/net/replies/ZamCallBackUser.h"

#include "game/app/kakao/QmKakaoMain.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/app/title/MenuScene.h"
#include "game/app/title/PopupNewCharacter.h"
#include "game/character/effect/EffectManager.h"
#include "game/data/family/BabyManager.h"
#include "game/data/level/LevelUpManager.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/NpcManager.h"
#include "game/furniture/shop/PopupRoomInfo.h"
#include "game/map/CIsometricMap.h"
#include "game/net/replies/ReplyActions.h"
#include "game/net/requests/ZamSendDataClerk.h"
#include "game/net/requests/ZamSendDataItem.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/shop/PopupLevelUpNew.h"
#include "game/screens/staff/PopupWorkLevelUp.h"

namespace {

// Turns server answers about signing in, creating an account, levelling up and buying rooms into
// changes of the shared player and social records and of the screen. The level-up and room
// handlers read their numbers from the reply by position before they change a record, then hand
// them to the helpers here. A new account leads straight on to the init request, sent with the
// social id that signing in stored. Popups may be closed before their reply comes, so handlers
// look them up and test the result.
void dropWorkExp(GameScene& scene, int amount) {
    if (amount != 0) EffectManager::sharedMng()->addEffectActionWorkExp(&scene, amount, rewardOrigin(), {}, true);
}

// A child that is attached but hidden counts as not shown, just like one that is missing.
bool isShown(const GameScene& scene, int tag) {
    const Node* child = scene.childByTag<Node>(tag);
    return child && child->isVisible();
}

// The window waits for neither the tutorial's guide nor a system message: it is simply left out.
void showLevelUpWindow(GameScene& scene) {
    // The two tutorial nodes count only while visible, whereas a system message blocks the window
    // by merely being attached to the scene.
    const bool isScreenTaken = isShown(scene, tag::kTutorialGuide) || isShown(scene, tag::kTutorialPointer) ||
                               scene.childByTag<Node>(GAME_POPUP_STATE::SystemMessage);
    // The test stops at a taken screen, so the window is not even created then. Either way the
    // request for it is cleared, because nothing else here would do so once the window has been
    // left out.
    if (isScreenTaken || !openPopup<PopupLevelUpNew>(GAME_POPUP_STATE::LevelUp, Entrance::PopIn)) {
        QuestBook::getInstance()->setM_isNeedPopLevUp(false);
    }
}

// A clerk whose category already stands somewhere joins without a place.
void welcomeClerksOfLevel(int level) {
    NpcInven* owned = NpcInven::getInstance();
    for (const NpcData* clerk : NpcManager::getInstance()->getOpenNpcData(level)) {
        if (clerk->buy_tp != clerk_buy_type::kGivenByLevel) continue;
        // The inventory is asked again for each clerk, so whatever addInvenCat did for an earlier
        // clerk of this loop is already taken into account.
        if (std::ranges::any_of(owned->getListByCategory(clerk->npc_category), &InvenNpcInfo::isPlaced)) {
            // A clerk the player has already is not added a second time.
            if (!owned->getInvenNpcID(clerk->npc_id)) owned->addInvenCat(clerk->npc_id, 1, kNotPlaced);
            continue;
        }
        // Both is no building a clerk can stand in, so it is settled here to the one in the
        // player's record; the inventory and the server then get the same place.
        const Place building = clerk->where == Place::Both ? playerRecord().m_place : clerk->where;
        owned->addInvenCat(clerk->npc_id, 1, building);
        ZamSendDataClerk::callDataNpcPlace(clerk->npc_id, building, 0);
    }
}

// The crib's key is stored in the baby and is also the key it is filed under, so the two must stay
// equal.
void expectFirstBaby(int cribKey) {
    babyCharacterData baby;
    baby.furnitureKey = cribKey;
    baby.babyNumber = 1;
    BabyManager::instance()->insertGrowingBaby(cribKey, baby);
}

void applyLevelUp(GameScene& scene, const ReplyValue& data) {
    enum Field { NewLevel, Exp, WorkExp, CribKey };
    constexpr int kLastTutorialLevel = 4;
    constexpr int kConversionLevel = 6;
    const int level = data[NewLevel].toInt();
    const int exp = data[Exp].toInt();
    const int workExp = data[WorkExp].toInt();
    const bool bringsBaby = level == ZamSendDataUser::kBabyLevel;
    // 0 stands for no crib. The key is read only at the baby level and only if the reply has that
    // fourth value, so other level-ups may send a shorter list.
    const int cribKey = bringsBaby && data.has(CribKey) ? data[CribKey].toInt() : 0;

    ZamGameData& record = playerRecord();
    showLevelUpWindow(scene);
    // This call and the tutorial test below see the level the record held before setM_level
    // further down. Moving that line up would change which clerks are looked up.
    welcomeClerksOfLevel(record.getM_level());
    if (!QuestBook::getInstance()->IsTutorialQuest() && record.getM_level() != kLastTutorialLevel) {
        scene.processForAllClerkCreate();
    }
    if (cribKey > 0) expectFirstBaby(cribKey);
    if (level == kConversionLevel) {
        platform().eeafCpa(1, 0);
        platform().AnalyticsSend("CPA", "TUTORIALCOMPLETE");
    }
    adoptExp(exp);
    record.setM_level(level);
    dropWorkExp(scene, workExp);
    // The list is fetched for the map, so it is requested only while the record's place is the
    // home.
    if (bringsBaby && record.m_place == Place::Home) ZamSendDataItem::callMyShopItem(ItemListPurpose::Map);
}

// Expects the record to count the room as open already. The edge is taken away before furniture
// and tiles are redone and is put back last, for kNoRoom and not for the new room.
void buildRoom(int room) {
    CIsometricMap* map = CIsometricMap::sharedMap();
    map->setCheckTile();
    map->patchShopTile();
    map->delShopEdge();
    map->PatchShopFurniture(true);
    map->drawRoomTile(room);
    map->setRoomUnlockSign();
    map->setWallOpacity(map->getFocusedFloor(), kNoRoom);
    map->setShopEdge(kNoRoom);
}

}  // namespace

void ZamCallBackUser::callBackSiteUID(const Reply& reply) {
    constexpr int kAppsFlyerSignIn = 2;
    const std::string socialId = reply.data().toText();
    // A successful reply with an empty id counts as a failure, so the social record is left as it
    // was.
    if (!reply.succeeded() || socialId.empty()) return MenuScene::showIfPresent(eMENU_POPUP_NETWORK_ERROR);
    QmSocialUserData& social = socialRecord();
    social.setSocialID(socialId);
    QmKakaoMain::sharedQmKakaoMain()->ShowShortCut(socialId);
    platform().AppsFlyerSetID(socialId);
    platform().AppsFlyerTracking(kAppsFlyerSignIn, 0);
    social.setSocialNickName("NICKNAME");
    social.setSocialMessageBlocked(false);
    platform().setKakaoName(social.getSocialNickName().c_str());
    // Login is declared complete only after the id and the name have been stored and passed on.
    platform().setLoginStep(eLOGIN_STEP_COMPLETE);
}

void ZamCallBackUser::callBackGetGuestSocialID(const Reply& reply) {
    if (!reply.succeeded() || reply.data().empty()) return MenuScene::showIfPresent(eMENU_POPUP_NETWORK_ERROR);
    const std::string guestId = reply.data()[0].toText();
    // Thrown before the social record is touched, so a bad reply leaves no half-made guest.
    if (guestId.empty()) throw MalformedReply("the guest id is empty");
    QmSocialUserData& social = socialRecord();
    social.SetSocialGuestID(guestId);
    // The guest id doubles as the social id, so code that asks for getSocialID, such as the init
    // request after a character is made, works for guests too.
    social.setSocialID(guestId);
    social.setSocialNickName("お客様");
    social.setSocialPicPath("guestUser");
    social.setSocialHashedTalkId("guestUser");
    social.setSocialMessageBlocked(true);
    // The title already is in this state, waiting for the id.
    if (MenuScene* title = ZamUtility::getMenuScene()) title->ShowUI(eMENU_UI_GUEST_LOGIN);
}

void ZamCallBackUser::callBackCheckNickName(const Reply& reply) {
    if (auto* popup = ZamUtility::findScreen<PopupNewCharacter>(GAME_POPUP_STATE::Confirm)) {
        // The result is handed over inverted: the popup gets true when the reply failed and false
        // when it succeeded.
        popup->receiveCheckNickName(!reply.succeeded());
    }
}

void ZamCallBackUser::callBackNewCharacMake(const Reply& reply) {
    if (!reply.succeeded()) return showSystemPopup(SystemPopup::AccountError, std::to_string(reply.retCode()));
    if (GameSceneUI* hud = gameHud()) {
        hud->setVisibleAllUI(true);
        // Must follow setVisibleAllUI, which would otherwise show the gauge again.
        hud->hideXPGaugeUI();
    }
    const std::string& socialId = socialRecord().getSocialID();
    platform().SetSmartUserID();
    platform().FirebaseTracking("ad_createrole", socialId.c_str());
    // The account exists now, so init is requested with its id and the answer goes through
    // callBackGameInit.
    ZamSendDataUser::callGameInit(socialId);
}

void ZamCallBackUser::callBackUserLevelUp(const Reply& reply) {
    // Set before the result is looked at, so a refusal also ends the wait for this reply.
    LevelUpManager::getInstance()->setM_bLevelUpCallBackReceived(true);
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (scene && reply.succeeded()) {
        applyLevelUp(*scene, reply.data());
    } else {
        QuestBook::getInstance()->setM_isNeedPopLevUp(false);
    }
}

void ZamCallBackUser::callBackUserWorlLevelUp(const Reply& reply) {
    enum Field { NewLevel, WorkExp };
    // A refusal is an answer too: left unset, the flag would wait for a reply that has come.
    LevelUpManager::getInstance()->setM_bWorkLevelUpCallBackReceived(true);
    // The request took this state to keep the screen free for the window, which may now not come.
    if (ZamUtility::getGamePopupState() == GAME_POPUP_STATE::WorkLevelUp) {
        ZamUtility::setGamePopupState(GAME_POPUP_STATE::Play);
    }
    if (!reply.succeeded()) return;
    const int level = reply.data()[NewLevel].toInt();
    const int workExp = reply.data()[WorkExp].toInt();

    // Both values are stored before the window opens and the label is redrawn, so that these find
    // the new ones in the record.
    playerRecord().setWorkLevel(level);
    playerRecord().setWorkEXP(workExp);
    openPopup<PopupWorkLevelUp>(GAME_POPUP_STATE::WorkLevelUp, Entrance::PopIn);
    redraw(&GameSceneUI::LabelTTFWithWorkExp);
}

void ZamCallBackUser::callBackBuyRoom(const Reply& reply) {
    enum Field { Gold, Gems, WorkExp };
    GameScene* scene = ZamUtility::getGameScenePtr();
    auto* popup = ZamUtility::findScreen<PopupRoomInfo>(GAME_POPUP_STATE::RoomInfo);
    // Done before the result is tested, so that a refusal does not leave the popup waiting.
    if (popup) popup->endWaiting();
    if (!scene || !reply.succeeded()) return;
    const int gold = reply.data()[Gold].toInt();
    const int gems = reply.data()[Gems].toInt();
    const int workExp = reply.data()[WorkExp].toInt();

    ZamGameData& record = playerRecord();
    // A price of 0 is skipped, so a room may cost gold, gems or both.
    if (gold > 0) record.reduceGold(gold);
    if (gems > 0) record.reduceCash(gems);
    redrawGoldAndGems();
    dropWorkExp(*scene, workExp);
    // The reply names no room: the new one is the next after the last opened. If that was 3, the
    // record becomes 4 and buildRoom draws room 4.
    record.setM_recentOpenRoom(record.getM_recentOpenRoom() + 1);
    buildRoom(record.getM_recentOpenRoom());
    if (popup) popup->changeToComplete();
}

void ZamCallBackUser::callBackExtendMap(const Reply& reply) {
    // The new amounts are taken from the reply's state, not from its data.
    if (reply.succeeded()) refreshMoney(reply.state());
}

// The reply is not looked at, so the furniture list is fetched again after a refusal as well.
void ZamCallBackUser::callBackBabyReturn(const Reply&) { ZamSendDataItem::callMyShopItem(ItemListPurpose::Map); }
