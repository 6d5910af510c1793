/*
 * Turns account events into requests for the user endpoint, taking many values from the player
 * record, the social identity and the map rather than from the caller. Entering a building can end
 * without a map request, when the own tiles are already held. Small gains pass through a shared
 * ledger, which keeps them until a batch is due and ties that batch to its request. The count of
 * gain reports and the baby-box flag are function-local statics, so they last as long as the
 * program runs. A store receipt is classified before sending, since its kind decides the mode and
 * the extra fields.
 */
#include "game/net/requests/ZamSendDataUser.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/map/CIsometricMap.h"
#include "game/net/ActivityLedger.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/requests/ZamSendDataTraining.h"
#include "game/scene/GameScene.h"

namespace {

constexpr int kReportsPerSave = 1000;
constexpr int kGoldPackCount = 6;
constexpr TutorialStep kTutorialTravel{2, 7};

// Numbered from 1 in this order; the last one is the monthly card.
constexpr std::string_view kProductIds[] = {
    "com.valeplum.qd.item01", "com.valeplum.qd.item02", "com.valeplum.qd.item03", "com.valeplum.qd.item04",
    "com.valeplum.qd.item05", "com.valeplum.qd.item06", "com.valeplum.qd.item12",
};
// Seven ids are listed, so this is 7. A new id has to go before the card's, or the card's number
// would point at the wrong product.
constexpr int kMonthlyCardNumber = std::ssize(kProductIds);
constexpr int kFirstOfferNumber = 8;
constexpr const char* kReceiptCheckSetting = "RECEIPT_CHECK_NUMBER";
constexpr const char* kDefaultReceiptCheckNumber = "10000000000000001";
constexpr const char* kNoSocialId = "000000";

std::string socialId() { return QmSocialUserData::sharedQmSocialUserData()->getSocialID(); }

// A list that holds the new box's row; nothing when the home has no room for it.
RequestValue placeBabyBox() {
    // This puts a box on the map as well as giving its row, so each call can add another one.
    const auto box = CIsometricMap::sharedMap()->createBabyFurniture();
    return box ? RequestValue(listOf(box->toRow())) : RequestValue();
}

// The quest book hears of the building on each own entry. At tutorial step {2, 7} it gets a second
// report with the tutorial target, whichever building was entered.
void reportEnteringOwn(Place building) {
    QuestBook* quests = QuestBook::getInstance();
    quests->Change_Quest_Value(QUEST_KIND::EnterMap, static_cast<int>(building));
    ZamSendDataTraining::callDataTrainingOrderList();
    if (quests->IsTutorialQuest() && quests->IsOnTutorial(kTutorialTravel)) {
        quests->Change_Quest_Value(QUEST_KIND::EnterMap, kTutorialQuestTarget);
    }
}

// 0 for the player's own map.
int mapOwnerId() {
    if (!ZamSendData::isVisitingFriend()) return 0;
    const tFriendInfo* owner = ZamSendData::visitedFriend();
    // A visit without a friend record counts as one to the default NPC. If the friend manager
    // doesn't have that one either, the id is read from the NPC's member number, so there is still
    // something to send.
    if (!owner) owner = cFriendManager::GetInstance()->GetFriendInfoByMemberNo(cFriendManager::kDefaultNpcMemberNo);
    return owner ? owner->nUserID : leadingInt(cFriendManager::kDefaultNpcMemberNo);
}

PurchaseKind purchaseKindOf(std::string_view productId) {
    const auto found = std::ranges::find(kProductIds, productId);
    // Numbers start at 1, which leaves 0 for an id that isn't listed. The fourth id has offset 3
    // and so number 4.
    const auto number = found == std::end(kProductIds) ? 0 : found - std::begin(kProductIds) + 1;
    const ZamGameData* record = ZamGameData::sharedData();
    const int step = record->getm_firstpayStep();
    if (step <= ZamGameData::kLastFirstPayStep && number == step + kFirstOfferNumber) return PurchaseKind::FirstOffer;
    // The card needs all three conditions: product number 7, a monthly remainder of 0 and the card
    // selected in the record. Otherwise the same product falls through to the plain kind.
    if (number == kMonthlyCardNumber && record->getm_iMonthlyRemain() == 0 && record->getm_bSelectMonthlyCash()) {
        return PurchaseKind::MonthlyCard;
    }
    return PurchaseKind::Plain;
}

// Null and empty text both become "0", so the field is not left blank.
std::string orZero(const char* text) { return text && *text ? text : "0"; }

}  // namespace

void ZamSendDataUser::callGetGuestSocialID() { callCommonProcessForFirstGuest(Endpoint::User); }

void ZamSendDataUser::callSiteUID(const std::string& kakaoId) { send(Endpoint::User, "siteuid", listOf(kakaoId)); }

void ZamSendDataUser::callCheckNickName(const std::string& name) {
    send(Endpoint::User, "chknickname", listOf(typedText(name)));
}

void ZamSendDataUser::callNewCharacMake(const std::vector<int>& parts) {
    const std::string nickname = typedText(ZMPManagerAndroid::getInstance()->getNickName());
    send(Endpoint::User, "addaccount", listOf(socialId(), nickname, ZamGameData::sharedData()->m_avatarType, parts));
}

void ZamSendDataUser::callGameInit(const std::string& socialId) {
    // The parameter hides the helper socialId() here, so the id passed in is sent and not the
    // stored one.
    send(Endpoint::User, "init", listOf(socialId, deviceId()));
}

void ZamSendDataUser::callInitMap(Place building) {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (scene) scene->processForVisitingFriend();
    ZamGameData::sharedData()->m_place = building;
    if (scene && !scene->isVisiting()) {
        reportEnteringOwn(building);
        // With tiles already held, the map is made from them and no initmap request follows. A
        // visit skips this whole block, as does a call without a scene, so both go on to ask the
        // server.
        if (scene->getM_tileData()->size() > 0) {
            scene->scheduleMakeMap();
            return;
        }
    }
    logLine("User Id -> %d", userId());
    QmSocialUserData::sharedQmSocialUserData()->setgameID(userId());
    send(Endpoint::User, "initmap", listOf(userId(), building, std::to_string(mapOwnerId())));
}

void ZamSendDataUser::callFriendInit() {
    send(Endpoint::User, "finit", listOf(userId(), ZamGameData::sharedData()->m_visitMemberNo));
}

void ZamSendDataUser::callSaveActivityNew(int gold, unsigned exp, unsigned hearts, bool force, bool applyTotals) {
    static int saveActivityCount = 0;
    ActivityLedger& ledger = ActivityLedger::shared();
    // Added before the count is checked, so the call that triggers a send has its own gains in
    // that batch.
    ledger.add({gold, static_cast<int>(exp), static_cast<int>(hearts)});
    // Calls 1 to 999 only store, and call 1000 sends and restarts from 0. A forced call restarts
    // the count too: after one at call 40, the next unforced send is 1000 calls away.
    if (++saveActivityCount < kReportsPerSave && !force) return;
    saveActivityCount = 0;

    // Only what no request under way carries, and its reply clears only that: else gains made meanwhile were lost.
    const Gains gains = ledger.unsent();
    const RequestId request = send(Endpoint::User, "saveactivity",
                                   listOf(userId(), gains.gold, gains.exp, gains.hearts), listOf(applyTotals));
    // Needs the id that send returns, so it can't come earlier. Without it the ledger wouldn't
    // know that these gains are under way, and the next batch would carry them again.
    ledger.noteSent(request, gains);
    QuestBook::getInstance()->sendDeferredProgress();
}

void ZamSendDataUser::callUserLevelUp() {
    static bool isBabyBoxSent = false;
    // The level is tested first, so the flag changes only at level 8. The first call there finds
    // it false and places a box; a later one finds it true and sends an empty value instead of a
    // second box.
    const bool bringsBabyBox =
        ZamGameData::sharedData()->getM_level() == kBabyLevel && !std::exchange(isBabyBoxSent, true);
    send(Endpoint::User, "userlevelup", listOf(userId(), bringsBabyBox ? placeBabyBox() : RequestValue()));
}

void ZamSendDataUser::callUserWorkLevelUp() { send(Endpoint::User, "puserlevelup", listOf(userId())); }

void ZamSendDataUser::callBuyRoom(int room) {
    const ZamGameData* record = ZamGameData::sharedData();
    // Sends the number after the most recently opened room: 3 in the record goes out as 4.
    send(Endpoint::User, "roombuy", listOf(userId(), record->m_place, record->getM_recentOpenRoom() + 1, room));
}

void ZamSendDataUser::callExtendMap(int size, int kind) {
    CIsometricMap* map = CIsometricMap::sharedMap();
    // Both layouts are taken from the map as it stands at this call, so changes made on it later
    // are not in the request.
    send(Endpoint::User, "extendmap",
         listOf(userId(), size, kind, layoutText(map->SearchAllShopFurniture()), layoutText(map->SerchAllShopTile())));
}

void ZamSendDataUser::callBabyReturn() { send(Endpoint::User, "babyreturn", listOf(userId(), placeBabyBox())); }

void ZamSendDataUser::callBabyStamp(StampAction code) {
    send(Endpoint::User, "getminigamedaily", listOf(userId(), code));
}

void ZamSendDataUser::callBuyGold() {
    const int pack = ZamGameData::sharedData()->m_selectGold;
    const bool isChosen = pack >= 1 && pack <= kGoldPackCount;
    if (!isChosen) logLine("골드구매 상품아이디 오류");
    // Pack 3 gives "bs103". A choice outside 1 to 6 still sends a request, with "bs000".
    send(Endpoint::User, "buygold", listOf(userId(), isChosen ? format("bs10%d", pack) : "bs000"));
}

void ZamSendDataUser::callGetPaymentKey(const std::string& productId, const std::string& price) {
    send(Endpoint::User, "getpaymentkey", listOf(socialId(), productId, price),
         listOf(socialId(), productId, price, "AOS"));
}

void ZamSendDataUser::callCheckItem(const char* receipt, const char* signature, const char* orderId,
                                    const char* token) {
    constexpr int kStoreCode = 2;
    constexpr int kFirstOfferCode = 2;
    constexpr int kMonthlyCardCode = 3;
    // An empty id falls back on the saved one, and kNoSocialId comes back when nothing was saved.
    const std::string buyer = socialId().empty() ? ZamUtility::getSavedSocialId(kNoSocialId) : socialId();
    // Checked before the game layer is locked: no reply would come to unlock it.
    if (buyer == kNoSocialId) {
        logLine("SocialID wasn't initialized. try later");
        return;
    }
    const QmSocialUserData* social = QmSocialUserData::sharedQmSocialUserData();
    const std::string& productId = social->getProductID();
    const std::string checkNumber = settings().getString(kReceiptCheckSetting, kDefaultReceiptCheckNumber);
    // These eleven fields are common to every purchase kind. The extra ones are appended behind
    // them, so a change in their number would shift the extra fields too.
    RequestList data = listOf(buyer, "0", kStoreCode, orZero(receipt), orZero(signature), productId,
                              orZero(social->getProductPay().c_str()), checkNumber, orZero(orderId), orZero(token), 0);
    const PurchaseKind kind = purchaseKindOf(productId);
    if (kind == PurchaseKind::FirstOffer) {
        data.insert(data.end(), {kFirstOfferCode, ZamGameData::sharedData()->getm_firstpayStep() + 1});
    } else if (kind == PurchaseKind::MonthlyCard) {
        data.emplace_back(kMonthlyCardCode);
    }
    // Plain purchases have their own mode. The other two kinds share "checkitemf" and differ there
    // by the code appended above, 2 or 3.
    send(Endpoint::User, kind == PurchaseKind::Plain ? "checkitem" : "checkitemf", data, listOf(productId, kind));
}

void ZamSendDataUser::callPayinfo() { send(Endpoint::User, "payinfo", listOf(userId())); }

void ZamSendDataUser::callGetMonthlyCash() { send(Endpoint::User, "getmonthpay", listOf(userId())); }

void ZamSendDataUser::callBuyPakageItem(int index) { send(Endpoint::User, "getitem", listOf(userId(), index)); }

void ZamSendDataUser::callBuyAutoTrash(int no, int costType, int cost, int time) {
    send(Endpoint::User, "buygarbagefinditem", listOf(userId(), no, costType, cost, time));
}

void ZamSendDataUser::callGetAutoTrashInfo() { send(Endpoint::User, "checkgarbagefinditem", listOf(userId())); }

void ZamSendDataUser::callTest() { send(Endpoint::License, "licensematerialmy", listOf(userId())); }
