// Replies of the older protocol about the player, materials, letters, friends and the default layout.
#include "game/net/ZamCallBack.h"

#include <algorithm>

#include "game/core/Saturating.h"
#include "game/data/older/CmtrlItem.h"
#include "game/data/older/CmyMtrlInven.h"
#include "game/furniture/CFurnitureData.h"
#include "game/map/CIsometricMap.h"
#include "game/net/ZamSendData.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/replies/ReplyActions.h"
#include "game/scene/CleaningController.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/family/CPannelAddAngel.h"
#include "game/screens/legacy/clothes/GameSceneCharac.h"
#include "game/screens/shop/CPannelAddCashGoldNew.h"
#include "game/screens/staff/ZGameData.h"

namespace {

using State = GAME_POPUP_STATE;

// The game layer, for a reply that says "OK"; otherwise null.
GameScene* sceneIfOk(const Reply& reply) { return reply.returnedOk() ? ZamUtility::getGameScenePtr() : nullptr; }

// Play has no screen of its own to remove, so it is passed over.
void removeScreen(GameScene& scene, State state) {
    if (state != State::Play) scene.removeChildByTag(tagOf(state));
}

// Removes what is shown but leaves the popup state alone, so the caller must set the next state
// itself, as callBackConfirmLevelUp does.
void closeWhatIsOpen(GameScene& scene) {
    const State state = scene.getGamePopupState();
    if (state == State::AllClean) {
        scene.getCleaningController()->dropAllCleanPanel();
    } else if (state == State::SystemMessage) {
        // The screen beneath the message is a child of the scene and goes by its tag; the message
        // belongs to the popup manager and has to be popped.
        removeScreen(scene, scene.getGameOldPopupState());
        PopupManager::sharedManager()->popPopup();
    } else {
        // A question goes with the screen that asked it.
        if (state == State::Confirm) removeScreen(scene, scene.getGameOldPopupState());
        removeScreen(scene, state);
    }
}

std::vector<std::string> textsOf(const ReplyValue& list) { return readAll(list, &ReplyValue::toText); }

SmyMtrl readMaterial(const ReplyValue& row) { return {row[0].toInt(), row[1].toInt()}; }

// Keeps whatever keys the letter has, with every value as text.
PlistRow readLetter(const ReplyValue& map) {
    PlistRow letter;
    for (const std::string& key : map.keys()) letter[key] = map[key].toText();
    return letter;
}

// Creates the friend's record, fills it and files it in one of two lists. The filing comes last
// because it depends on nUserID, which is set on the way.
void addPlayingFriend(const ReplyValue& entry) {
    const std::string memberNo = entry["site_id"].toText();
    tFriendInfo* info = friends().AddFriend(entry["nickname"].toText().c_str(), memberNo);
    info->nLevel = entry["level"].toInt();
    info->nUserID = entry["fv_user_id"].toInt();
    info->nGender = entry["gender"].toInt();
    info->nViral = entry["like_rate"].toInt();
    // The sense is reversed: 0 in "vget" sets the flag, any other number clears it.
    info->bHeart = entry["vget"].toInt() == 0;
    // A time of 0 becomes a row of kTimeLength zeros, so that the text has the length of a full
    // time.
    info->strLastVisit = entry["vdt"].toLong() == 0 ? std::string(kTimeLength, '0') : entry["vdt"].toText();
    // What the friend record has no field for.
    PlistRow& row = playerRecord().m_myFriends[memberNo];
    for (const char* key : {"person_accept_remain", "last_vdt"}) row[key] = entry[key].toText();
    // Zero counts as having no user id, so such a friend goes to the second list together with
    // negative ids.
    info->nUserID > 0 ? friends().AddFaFriend(info) : friends().AddNotFaFriend(info);
}

}  // namespace

// The list is created at the first call and lives until the program ends. Callers get a reference,
// so they all work on the same list.
std::vector<Reply>& ZamCallBack::receivedMessages() {
    static std::vector<Reply> messages;
    return messages;
}

// A null reply counts as empty; the test for null must stay first, since the right side
// dereferences the pointer.
bool ZamCallBack::isEmptyViewerData(const Reply* reply) { return !reply || (*reply)["ConfigData"].toText().empty(); }

// Gathers the distinct numbers from all rows in the order in which they first appear. From
// "AB12^7|CD12^9" the pieces lose their two leading characters, leaving 12^7 and 12^9, and the
// result is 12, 7, 9.
std::vector<std::string> ZamCallBack::getLicenseNumInDPinfo(
    const std::vector<std::map<std::string, std::string>>& list) {
    constexpr std::size_t kPrefixLength = 2;
    std::vector<std::string> numbers;
    for (const auto& row : list) {
        // Rows without the key are skipped, since at() would throw on them.
        if (!row.contains("user_dp")) continue;
        for (const std::string& piece : ZamUtility::ArrayByString(row.at("user_dp"), "|")) {
            // A piece of two characters or fewer has nothing after its prefix, and substr would
            // throw on one shorter than the prefix.
            if (piece.size() <= kPrefixLength) continue;
            for (const int number : splitInts(piece.substr(kPrefixLength), "^")) {
                if (std::ranges::count(numbers, IntToStr(number)) == 0) numbers.push_back(IntToStr(number));
            }
        }
    }
    return numbers;
}

void ZamCallBack::callBackChangeNickName(const Reply& reply) {
    if (reply.returnedOk()) redraw(&GameSceneUI::LabelTTF);
}

void ZamCallBack::callBackFirstAddHanger(const Reply& reply) {
    // The stacks are requested afresh rather than changed here.
    if (reply.returnedOk()) ZamSendData::callHangerStackLoad();
}

void ZamCallBack::callBackBatchClothesSet(const Reply& reply) {
    GameScene* scene = sceneIfOk(reply);
    // The answer may arrive after the player has left the clothes shop; then there is nothing to
    // update.
    if (!scene || scene->getGamePopupState() != State::ClothesShop) return;
    if (auto* shop = scene->childByTag<GameSceneCharac>(State::ClothesShop)) {
        shop->ResultBuyClothes(true);
        shop->UpdatePopularPoint();
    }
}

// Clears the screen before announcing the new level. At home the popup opens at once; during a
// visit the level-up is only marked as pending.
void ZamCallBack::callBackConfirmLevelUp(const Reply& reply) {
    GameScene* scene = sceneIfOk(reply);
    // An answer without a map of data leaves the open screens alone.
    if (!scene || !reply.data().isMap()) return;
    closeWhatIsOpen(*scene);
    if (scene->isVisiting()) {
        scene->setGamePopupState(State::Visiting);
        return scene->setLevelUpPending(true);
    }
    scene->setGamePopupState(State::Play);
    scene->getGameUI()->removeMainMenuTouchDelegate();
    showSystemPopup(SystemPopup::LevelUp);
}

void ZamCallBack::callBackHireStaff(const Reply& reply) {
    const int gems = reply.data()["cash"].toInt();
    // A balance of 0 is not stored; the gems held stay as they are.
    if (reply.returnedOk() && gems != 0) playerRecord().setCash(gems);
}

// The verdict is compared as text because a refusal has several forms, each with its own response.
// The balances are updated for any item bought, the wing time only for a code that has one.
void ZamCallBack::callBackPurchaseFunctionalItem(const Reply& reply) {
    auto* panel = ZamUtility::findScreen<CPannelAddAngel>(State::AngelWings);
    const std::string verdict = reply["return"].toText();
    if (verdict == "NOT_ENOUGH_CASH") return showSystemPopup(SystemPopup::NotEnoughGems);
    // Without the panel this verdict falls through to the next test, which ends the call.
    if (verdict == "FREE_LIMIT" && panel) return panel->BuyFreeFailedWing();
    if (verdict != "OK") return;
    const int code = reply.data()["fitem_cd"].toInt();
    const std::int64_t gold = reply.data()["gold"].toLong();
    const int gems = reply.data()["cash"].toInt();

    showGold(withUntoldGold(gold));
    adoptGems(gems);
    const std::optional<std::int64_t> seconds = CPannelAddAngel::wingSeconds(code);
    if (!seconds) return;
    ZamGameData& record = playerRecord();
    // Wings still running are lengthened; otherwise they run from now. The end of wings that have run out stays
    // stored, and counting from it would give fewer hours than were paid for, or none.
    const std::int64_t from = std::max(record.getM_remainWing(), record.m_serverTotalSec);
    // With the time now at 4000 and 3600 seconds bought, wings that end at 5000 are extended to
    // 8600, while wings that ended at 3000 run to 7600.
    record.setM_remainWing(saturatingAdd(from, *seconds));
    // The time is already stored at this point; the panel is needed only to show it.
    if (!panel) return;
    panel->BuyCompleteWing();
    panel->AngelLabelTTF();
}

void ZamCallBack::callBackUndelivereProducts(const Reply& reply) {
    GameScene* scene = sceneIfOk(reply);
    // Tests for the text and not for the number, so that a balance of 0 is shown while an absent
    // one changes nothing.
    if (!scene || !reply.data()["cash"].hasText()) return;
    showGems(reply.data()["cash"].toInt());
    if (CPannelAddCashGoldNew* shop = scene->getM_isAddCashGold()) shop->setItemSelect(false);
    // The notice appears if the gem shop is the present screen or the one before it, which covers
    // a shop with another popup on top.
    if (isOneOf(State::CashShop, {scene->getGamePopupState(), scene->getGameOldPopupState()})) {
        showSystemPopup(SystemPopup::GemsCharged);
    }
}

// Only the reply's "OK" matters here: the materials come from the holdings themselves, not from
// the data. The grant is marked as finished after they have been added.
void ZamCallBack::callBackMaterialFreeDaily(const Reply& reply) {
    GameScene* scene = sceneIfOk(reply);
    if (!scene) return;
    CmyMtrlInven& holdings = *scene->get_myMtrlInven();
    for (const SmyMtrl& material : holdings.takeFreeMaterials()) holdings.addMtrl(material);
    CmyMtrlInven::finishDailyGrant();
}

// Unlike the daily grant, the materials are listed in the reply, and the clean count comes with
// them.
void ZamCallBack::callBackMaterialFree(const Reply& reply) {
    GameScene* scene = sceneIfOk(reply);
    if (!scene) return;
    const std::vector<SmyMtrl> materials = readAll(reply.data()["mtrl"], readMaterial);
    scene->setCleanCount(reply.data()["cleancnt"].toInt());
    for (const SmyMtrl& material : materials) scene->get_myMtrlInven()->addMtrl(material);
}

void ZamCallBack::callBackMyMtrlLoad(const Reply& reply) {
    GameScene* scene = sceneIfOk(reply);
    if (!scene) return;
    scene->setCleanCount(reply.data()["cleancnt"].toInt());
    for (const ReplyValue& row : reply.data()["mlist"]) scene->get_myMtrlInven()->oneTimeInitWithData(textsOf(row));
    const std::vector<std::string> today = textsOf(reply.data()["mtoday"]);
    ZGameData::sharedData()->m_saleMaterials = today;
    // Every slot is written, so none keeps an earlier entry: with two entries and three slots the
    // third becomes empty. Entries beyond the last slot are left out here but remain in
    // m_saleMaterials.
    for (std::size_t i = 0; i < CmtrlManager::g_toDayItem.size(); ++i)
        CmtrlManager::g_toDayItem[i] = i < today.size() ? today[i] : std::string();
}

void ZamCallBack::callBackInbox(const Reply& reply) {
    if (!reply.returnedOk()) return;
    PlistTable unread;
    for (const ReplyValue& letter : reply.data()["li"]) {
        // Only letters with 0 in "r" are kept; the others are dropped.
        if (letter["r"].toInt() == 0) unread.push_back(readLetter(letter));
    }
    // The new list replaces the old one, so a repeated answer does not double the letters.
    playerRecord().m_inboxList = std::move(unread);
    redraw(&GameSceneUI::showMainUI);
}

void ZamCallBack::callBackAppPlayFriendInfo(const Reply& reply) {
    constexpr int kFullGauge = 100;
    // Stands before the check of the answer, so that the player's own data is requested even when
    // the friend list is refused.
    if (!playerRecord().m_bUserDataLoaded) ZamSendData::callUInfo();
    if (!reply.returnedOk()) {
        // During a visit a refusal still leads to a request for the data of the member being
        // visited.
        if (ZamSendData::isVisitingFriend()) ZamSendData::callUInfo(playerRecord().m_visitMemberNo);
        return;
    }
    // Cleared only once the answer is known to be good; a refusal leaves the earlier friends in
    // place.
    friends().ResetFriendList();
    const int count = static_cast<int>(reply.data().size());
    for (int i = 0; i < count; ++i) {
        addPlayingFriend(reply.data()[i]);
        // Multiplying before dividing keeps the steps: three friends give 33, 66 and 100, while
        // dividing first would give 0 until the last. With no friends the loop does not run, so
        // count is never a zero divisor here.
        if (GameSceneUI* hud = gameHud()) hud->UpdateLoadingGauge(kFullGauge * (i + 1) / count);
    }
}

void ZamCallBack::callBackBatchShopDPSet(const Reply& reply) {
    GameScene* scene = sceneIfOk(reply);
    // If decorating has ended before the answer comes, there is nothing to release.
    if (scene && scene->getGameState() == GameState::Decorating) scene->releaseDeco();
}

// First link of a chain of requests: tiles, then the default furniture, then the player's data.
// Each next request is sent from the handler before it, so an answer that is not "OK" stops the
// chain.
void ZamCallBack::callBackDefaultTileInfo(const Reply& reply) {
    GameScene* scene = sceneIfOk(reply);
    if (!scene) return;
    for (const tTILE_INFO& tile : scene->getM_tileData()->records()) {
        // Records of kind kNone have no tile to load.
        if (tile.type != tilekind::kNone) scene->getM_isometricManager()->loadTile(tile.type);
    }
    ZamSendData::callDefaultFurnitureInfo();
}

void ZamCallBack::callBackDefaultFurnitureInfo(const Reply& reply) {
    GameScene* scene = sceneIfOk(reply);
    if (!scene) return;
    CFurnitureData::getData();
    for (const tFURNITURE_DATA& piece : scene->getM_furnitureData()->records()) {
        scene->getM_isometricManager()->loadFurnitureDownloadResource(
            piece.objNum, piece.objType, CFurnitureData::getImgNum(piece.objType), piece.objSize, {});
    }
    // Sent after the loads have been requested, as the last link of the chain.
    ZamSendData::callUInfo();
}
