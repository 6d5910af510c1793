// The requests of the older protocol.
#include "game/net/ZamSendData.h"

#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/friends/tFriendInfo.h"
#include "game/scene/GameScene.h"
#include "game/screens/family/CPannelAddAngel.h"
#include "game/screens/social/CPannelOrderCompleteO.h"
#include "game/screens/social/CPannelOrderCompleteR.h"

namespace {

// Slots of m_arrCallType in which a builder leaves a mark before it sends. The marks tell apart
// requests that share a mode, such as the two kinds of confirmcomplete. A slot holds one mark, so
// a later builder overwrites an earlier one.
constexpr std::size_t kConfirmationSlot = 2;
constexpr std::size_t kFreeMaterialSlot = 3;
constexpr std::size_t kShopBatchSlot = 4;
constexpr const char* kConfirmingPlacedOrders = "confirmMadeOrder_save_Complete_Order";
constexpr const char* kConfirmingReceivedOrders = "confirmMadeOrder_save_Complete_Receive";
constexpr const char* kDailyMaterials = "daily_bonus";

ZamGameData& player() { return *ZamGameData::sharedData(); }
std::string userIdText() { return player().getM_originalUserID(); }
std::string ownSocialId() { return QmSocialUserData::sharedQmSocialUserData()->getSocialID(); }
std::string text(std::int64_t number) { return std::to_string(number); }
// Makes a field optional: when `wanted` is false the result does not exist and recordOlder drops
// the record. The caller builds the value either way, so building it must not depend on the test.
RequestValue onlyIf(bool wanted, RequestValue value) { return wanted ? std::move(value) : RequestValue(); }

// A missing key gives a value that does not exist, so callDPSave leaves that field out instead of
// failing in at().
RequestValue valueOf(const RequestDictionary& values, const char* key) {
    return values.contains(key) ? values.at(key) : RequestValue();
}

// For the requests that the player need not wait for.
void releaseNetworkLock() {
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->setNetworkLock(false);
}

// One body serves both confirmations: `panel` is a pointer to a member of OrderPanels and picks
// the panel whose order ids are sent. The caller sets its mark in kConfirmationSlot first, since
// both use the mode confirmcomplete.
template <class Panel>
void confirmOrders(const char* type, Ref<Panel> OrderPanels::*panel) {
    GameScene* scene = ZamUtility::getGameScenePtr();
    const std::string ids =
        ZamSendData::getJsonString(scene ? RequestValue((scene->orderPanels().*panel)->getOrderIDs()) : RequestValue());
    logLine("order_ids %s", ids);
    ZamSendData::sendOrderRequest("confirmcomplete", {{"type", type}, {"order_ids", ids}, {"user_id", userIdText()}});
}

// The default layouts depend on the gender of the first clerk.
RequestValue layoutGender() {
    constexpr std::size_t kGenderColumn = 4;
    GameScene* scene = ZamUtility::getGameScenePtr();
    // Column 4 is read only if the first row has at least five columns. Without a scene, a clerk
    // or that column the gender does not exist, and the layout requests go out with no gender
    // field.
    if (!scene || scene->clerkRows().empty() || scene->clerkRows().front().size() <= kGenderColumn) return {};
    return scene->clerkRows().front()[kGenderColumn];
}

}  // namespace

// All builders of the older protocol share this one list, so no second request may be recorded
// between recordOlder and callCommonProcess.
ZamSendData::OlderRecords& ZamSendData::olderRecords() {
    static OlderRecords records;
    return records;
}

// Calls initSendData first and then puts the mode in front, which sendOrderRequest relies on when
// it skips the first record. Arguments that do not exist are left out, so a builder can list
// optional fields without an if of its own.
void ZamSendData::recordOlder(const char* mode, const OlderRecords& arguments) {
    initSendData();
    olderRecords().emplace_back("mode", mode);
    for (const auto& argument : arguments) {
        if (argument.second.exists()) olderRecords().push_back(argument);
    }
}

void ZamSendData::sendOlder(const char* mode, const OlderRecords& arguments) {
    recordOlder(mode, arguments);
    callCommonProcess(Endpoint::User);
}

// Order requests also fill m_dictSendData, with the mode and a nested `data`. That happens after
// recordOlder, because recordOlder runs initSendData. The returned id lets the order list builders
// note which list they asked for.
RequestId ZamSendData::sendOrderRequest(const char* mode, const OlderRecords& arguments) {
    recordOlder(mode, arguments);
    RequestDictionary named;
    // Starts at the second record because the first is the mode, which goes beside `data`, not
    // into it.
    for (auto record = olderRecords().begin() + 1; record != olderRecords().end(); ++record) named.insert(*record);
    m_dictSendData = {{"mode", mode}, {"data", std::move(named)}};
    return callCommonProcess(Endpoint::User);
}

// An entry is used up by the lookup. If request 7 was noted by callOrderListR, the first call with
// 7 gives Received and a second gives PartTime, as does an id that was never noted.
ZamSendData::OrderList ZamSendData::takeOrderListRequest(RequestId request) {
    const auto found = s_orderListRequests.find(request);
    if (found == s_orderListRequests.end()) return OrderList::PartTime;
    const OrderList list = found->second;
    s_orderListRequests.erase(found);
    return list;
}

// Tells only which confirmation was built last; callConfirmCompleteReceive replaces the mark and
// turns this false.
bool ZamSendData::isConfirmingPlacedOrders() { return m_arrCallType[kConfirmationSlot] == kConfirmingPlacedOrders; }

bool ZamSendData::isFetchingDailyMaterials() { return m_arrCallType[kFreeMaterialSlot] == kDailyMaterials; }

// ---- The player

void ZamSendData::saveAP(bool) {
    const std::int64_t since = player().getM_lastAddAPtime();
    // A stored time of 0 counts as no waiting. With 1000 stored and a clock at 1090, aptime is 90;
    // when the clock is at or behind the stored time, wait is not positive and aptime is left out.
    const std::int64_t wait = since == 0 ? 0 : ZamUtility::getCurrentTimeSecond() - since;
    sendOlder("saveap",
              {{"user_id", userIdText()}, {"ap", text(player().getM_AP())}, {"aptime", onlyIf(wait > 0, text(wait))}});
}

void ZamSendData::callSaveActivityNotLevelUp(int gold, int exp) {
    sendOlder("savenoexp", {{"user_id", userIdText()}, {"gold", text(gold)}, {"exp", text(exp)}});
}

void ZamSendData::callConfirmLevelUp() {
    sendOlder("confirmlevelup", {{"user_id", userId()}, {"level", text(player().getM_level())}});
}

void ZamSendData::callUpdateTutorialSetp(int step) {
    sendOlder("updatetstep", {{"user_id", userId()}, {"step", text(step)}});
}

void ZamSendData::callChangeNickName(const std::string& nickname) {
    sendOlder("setusernm", {{"site_id", ownSocialId()}, {"user_id", userIdText()}, {"nickname", nickname}});
}

void ZamSendData::saveEtcFuncs() {
    // The string goes under ConfigData in a dictionary that is then serialised, so `data` is sent
    // as text holding JSON, not as a nested object.
    const RequestDictionary data{{"ConfigData", player().getM_getFreeItemString()}};
    sendOlder("saveviewerdata", {{"site_id", ownSocialId()}, {"data", getJsonString(data)}});
}

// The device token stays out of the log, like every other id that a request carries.
void ZamSendData::callDeviceID() {
    sendOlder("infodevicetoken",
              {{"user_id", userIdText()}, {"device_token", ZMPManagerAndroid::getInstance()->getDeviceID()}});
}

void ZamSendData::callUInfo(const std::string& socialId) { sendOlder("uinfo", {{"site_id", socialId}}); }

void ZamSendData::callUInfo() { callUInfo(ownSocialId()); }

void ZamSendData::callAppEnterForeground() { sendOlder("reinit", {{"site_id", ownSocialId()}}); }

void ZamSendData::callSystemAlert() { sendOlder("getsystemalert"); }

// ---- Orders between friends

void ZamSendData::acceptOrder(int orderId) {
    sendOrderRequest("receiveorder", {{"order_id", text(orderId)}, {"ruser_id", userIdText()}});
}

void ZamSendData::callRefuseOder(int orderId) {
    sendOrderRequest("refuseorder", {{"order_id", text(orderId)}, {"ruser_id", userId()}});
}

// A status of 0 or less asks without a status field, whereas callOrderListO always sends 0.
void ZamSendData::callOrderListR(int status) {
    const RequestId request = sendOrderRequest("orderlist", {{"user_id", userIdText()},
                                                             {"type", "receive"},
                                                             {"CallType", "receive"},
                                                             {"status", onlyIf(status > 0, text(status))}});
    // Both order lists use the mode orderlist, so the request id is what takeOrderListRequest goes
    // by to tell them apart. It is known only after the send, and kNoRequest is not noted.
    if (request != kNoRequest) s_orderListRequests[request] = OrderList::Received;
}

void ZamSendData::callOrderListO() {
    const RequestId request = sendOrderRequest(
        "orderlist", {{"user_id", userIdText()}, {"type", "order"}, {"status", "0"}, {"CallType", "order"}});
    if (request != kNoRequest) s_orderListRequests[request] = OrderList::Placed;
}

// The friend whose shop takes the order receives it; with the player's own id in both places it would go to himself.
void ZamSendData::callSaveOrder(const std::string& licence, int number, const char* message, int type) {
    const tFriendInfo* maker = visitedFriend();
    // A null message becomes an empty string, and an empty one leaves order_msg out, so the
    // std::string is never built from null.
    const std::string words = message ? message : "";
    sendOrderRequest("saveorder", {{"ouser_id", userIdText()},
                                   {"ruser_id", maker ? maker->nUserID : userId()},
                                   {"license_cd", licence},
                                   {"order_msg", onlyIf(!words.empty(), words)},
                                   {"order_num", text(number)},
                                   {"order_type", text(type)}});
}

void ZamSendData::callOrderable(const std::string& ownerId, const std::string& receiverId) {
    sendOrderRequest("orderablelicenses", {{"ouser_id", ownerId}, {"ruser_id", receiverId}});
}

// The mark goes in before the send, so it is in place when the reply is handled. The type
// `receive` takes its ids from the toSend panel, while callConfirmCompleteOrder pairs `order` with
// arrived.
void ZamSendData::callConfirmCompleteReceive() {
    m_arrCallType[kConfirmationSlot] = kConfirmingReceivedOrders;
    confirmOrders("receive", &OrderPanels::toSend);
}

void ZamSendData::callConfirmCompleteOrder() {
    m_arrCallType[kConfirmationSlot] = kConfirmingPlacedOrders;
    confirmOrders("order", &OrderPanels::arrived);
}

// ---- Staff, licences and clothes

void ZamSendData::callHireStaff(const std::string& socialId, const std::string& nickname, int gender, int cash) {
    sendOlder("hirestaff", {{"user_id", userId()},
                            {"site_id", socialId},
                            {"nickname", nickname},
                            {"gender", text(gender)},
                            {"cash", text(cash)}});
}

void ZamSendData::callSaveStaff(const std::string& staffId, const std::string& nickname, const std::string& job) {
    sendOlder("savestaff", {{"user_id", userId()}, {"staff_id", staffId}, {"nickname", nickname}, {"job", job}});
}

void ZamSendData::callKickStaff(const std::string& staffId) {
    sendOlder("kickstaff", {{"user_id", userId()}, {"staff_id", staffId}});
}

void ZamSendData::callAddLicense(int licence, bool free) {
    sendOlder("addlicense", {{"user_id", userId()},
                             {"license_cd", text(licence)},
                             {"isfree", text(free)},
                             {"uplevel", text(player().getM_level())}});
}

void ZamSendData::callBatchClothesSet(const RequestValue& items) {
    sendOlder("batchclothesset", {{"user_id", userId()}, {"batchinfo", getJsonString(items)}});
}

void ZamSendData::callHangerStackLoad() { sendOlder("hangerlist", {{"user_id", userId()}}); }

// aptime is left out for a time of 0 and login_key for an empty key, so the server sees no field
// rather than a blank one.
void ZamSendData::callMakeSave(const RequestValue& orders, std::int64_t time) {
    const std::string loginKey = player().getLoginKey();
    sendOlder("product", {{"user_id", userId()},
                          {"site_id", ownSocialId()},
                          {"ap", text(player().getM_AP())},
                          {"orders", getJsonString(orders)},
                          {"aptime", onlyIf(time != 0, text(time))},
                          {"login_key", onlyIf(!loginKey.empty(), loginKey)}});
    releaseNetworkLock();
}

// Packs the sales into one string. Rows (3, 20), (5) and (7, 1) give 3^20_7^1: the second row is
// too short and is skipped. If no row is left the request still goes out, without `sales`.
void ZamSendData::callSlicsale(const TextRows& sales) {
    std::string joined;
    for (const auto& sale : sales) {
        if (sale.size() < 2) continue;
        // The separator depends on what is already joined, not on the row's index, so skipped rows
        // at the start leave no leading underscore.
        joined += format("%s%d^%d", joined.empty() ? "" : "_", leadingInt(sale[0]), leadingInt(sale[1]));
    }
    sendOlder("inslicsale", {{"user_id", userId()}, {"sales", onlyIf(!joined.empty(), joined)}});
}

// ---- Materials and boxes

void ZamSendData::callMaterialFreeDaily(const TextRows& items) {
    // callMaterialFree uses the same mode mfree, so this mark is what isFetchingDailyMaterials
    // goes by.
    m_arrCallType[kFreeMaterialSlot] = kDailyMaterials;
    RequestList first;
    // Only the first row counts, and only its first two columns. With no row or a short one
    // `first` stays empty and the request is still sent.
    if (!items.empty() && items[0].size() >= 2) first = listOf(items[0][0], items[0][1]);
    sendOlder("mfree", {{"user_id", userId()}, {"finfo", getJsonString(listOf(first))}});
}

void ZamSendData::callMaterialFree(const TextRows& items, int type) {
    logLine("callMaterialFree start");
    m_arrCallType[kFreeMaterialSlot] = "etc_bonus";
    sendOlder("mfree", {{"user_id", userIdText()}, {"finfo", getJsonString(items)}, {"type", text(type)}});
    releaseNetworkLock();
    logLine("callMaterialFree end");
}

void ZamSendData::callMaterialLevelUp(int code) { sendOlder("mlevelup", {{"user_id", userId()}, {"lcd", text(code)}}); }

void ZamSendData::callMaterialPurchase(const TextRows& items) {
    sendOlder("mpurchase", {{"user_id", userId()}, {"pinfo", getJsonString(items)}});
}

void ZamSendData::callMyMtrlLoad() { sendOlder("mmylist", {{"user_id", userId()}}); }

void ZamSendData::callAddMagicBox(int box, int moneyType) {
    sendOlder("addmagicbox", {{"user_id", userId()}, {"box_idx", text(box)}, {"money_type", text(moneyType)}});
}

void ZamSendData::callSaveGoldKey() { sendOlder("savegoldkey", {{"user_id", userId()}}); }

// ---- The shop

void ZamSendData::callBatchShopDPSetBuyingItem(const RequestValue& items) {
    m_arrCallType[kShopBatchSlot] = "batch_shop_buying";
    sendOlder("batchshopdpset", {{"user_id", userId()}, {"batchinfo", getJsonString(items)}});
}

void ZamSendData::callSaveExt(int width, int height) {
    // Width comes first: 12 by 10 is sent as 12^10.
    sendOlder("saveext", {{"user_id", userId()}, {"hsize", format("%d^%d", width, height)}});
}

void ZamSendData::callShopExtendMap(int kind, const RequestValue& furniture, const RequestValue& tiles) {
    sendOlder("expandmap", {{"user_id", userIdText()},
                            {"furniture_map", getJsonString(furniture)},
                            {"tile_map", getJsonString(tiles)},
                            {"typeflag", text(kind)}});
}

void ZamSendData::callMyItemList() { sendOlder("myitemlist", {{"user_id", userId()}}); }

void ZamSendData::callGetFSlot() { sendOlder("getfslot", {{"user_id", userIdText()}}); }

void ZamSendData::callPurchaseFunctionalItem(int kind) {
    // Only a wing purchase has its code read from the panel; any other kind is sent with code 0.
    const int code = kind == CPannelAddAngel::kWingPurchase ? CPannelAddAngel::getFitemCode() : 0;
    sendOlder("purchasefitem", {{"user_id", userId()}, {"fitem_cd", std::to_string(code)}});
}

void ZamSendData::callDefaultFurnitureInfo() { sendOlder("dmapinfo", {{"gender", layoutGender()}}); }

void ZamSendData::callDefaultTileInfo() { sendOlder("dtileinfo", {{"gender", layoutGender()}}); }

void ZamSendData::callDPSave(int id, const RequestDictionary& values) {
    sendOlder("savedp", {{"user_id", userIdText()},
                         {"id", text(id)},
                         {"uset", valueOf(values, "user_dp")},
                         {"cset", valueOf(values, "cur_dp")}});
}

void ZamSendData::callUpdateDpGame(int exp) { sendOlder("addexpdp", {{"user_id", userId()}, {"exp", text(exp)}}); }

void ZamSendData::callAddPopDeco(int reset) {
    sendOlder("addpopdeco", {{"user_id", userIdText()}, {"exp", "1"}, {"resetflag", text(reset)}});
}

void ZamSendData::callSavePopDesigner() { sendOlder("savepopdesigner", {{"user_id", userId()}}); }

void ZamSendData::callShopGrade(const std::string& uid, bool mine) {
    // CallSubType is sent only for the player's own shop; for another shop the field is missing,
    // not empty.
    sendOlder("getrating", {{"uid", uid}, {"CallSubType", onlyIf(mine, "MyShop")}});
}

// ---- Visits, letters and rewards

void ZamSendData::callViralUpdate(int kind, const std::vector<std::string>& receivers) {
    sendOlder("addlikerate",
              {{"user_id", userIdText()}, {"receive_ids", getJsonString(receivers)}, {"typeflag", text(kind)}});
}

// The friend is taken from m_visitMemberNo, so this must be called while that still names the shop
// being visited.
void ZamSendData::callSaveVisitBonus(int ap, int exp) {
    sendOlder(
        "vset",
        {{"site_id", ownSocialId()}, {"fsite_id", player().m_visitMemberNo}, {"ap", text(ap)}, {"exp", text(exp)}});
}

// `rid` is the receiver, the member being visited, and `wid` the writer. callInbox asks with the
// player's own id as `rid`.
void ZamSendData::callLetterSend(const std::string& message, int type) {
    sendOlder("gbsave",
              {{"rid", player().m_visitMemberNo}, {"wid", ownSocialId()}, {"msg", message}, {"mtype", text(type)}});
}

void ZamSendData::callLetterRemove(int index) {
    sendOlder("gbbatch", {{"site_id", ownSocialId()}, {"ridx", ""}, {"didx", text(index)}});
}

void ZamSendData::callInbox() { sendOlder("gblist", {{"rid", ownSocialId()}}); }

void ZamSendData::callEventReward() { sendOlder("setusercash", {{"site_id", ownSocialId()}}); }

void ZamSendData::callKakaoInfoReward() { sendOlder("infocacaoreward", {{"site_uid", ownSocialId()}}); }

void ZamSendData::callKakaoInviteReward() { sendOlder("setcacaoinvite", {{"site_uid", ownSocialId()}}); }

void ZamSendData::callKakaoAcceptReward(std::int64_t inviter) {
    sendOlder("setcacaoreward", {{"site_uid", ownSocialId()}, {"s_site_uid", text(inviter)}});
}

void ZamSendData::callCGPromotion(int promotion) {
    constexpr const char* kGameNumber = "10103";
    sendOlder("checkpromotion",
              {{"site_id", ownSocialId()}, {"promotion_no", text(promotion)}, {"game_no", kGameNumber}});
}
