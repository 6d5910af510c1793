// The request envelope, which every request builder sends through, and the builders of the event script.
//
// A builder is a static function that names its script, its mode and its arguments:
//
//     void ZamSendDataCommunion::callCommReward(int cat) {
//         send(Endpoint::Npc, "npccommunedo", listOf(userId(), std::to_string(cat)), listOf(cat));
//     }
//
// Nothing waits for the reply: the server echoes the mode, and ZamCallBack picks the handler by it. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "game/net/Endpoint.h"
#include "game/net/RequestValue.h"

namespace Json {
class Value;
}
struct tFriendInfo;

class ZamSendData {
public:
    ZamSendData() = delete;

    // Locks the game layer until the reply has been handled, and posts the request. The server returns `echo`
    // unchanged as the reply's "rdata2". Gives kNoRequest when the mode needs a session key and there is none.
    static RequestId send(Endpoint endpoint, const char* mode, RequestList data, RequestValue echo = {});

    // The steps of send(): empty the send dictionary and lock the game layer; complete, encode and post it.
    static void initSendData();
    static RequestId callCommonProcess(Endpoint endpoint);
    static bool isNeedSesskeyDB();
    // Asks for a guest id, before there is a game layer to lock or a session.
    static void callCommonProcessForFirstGuest(Endpoint endpoint);

    // Compact JSON with sorted keys. An empty list or dictionary is written as null.
    static std::string getJsonString(const RequestValue& value);
    static void setKeyAndValueToJsonValue(const RequestDictionary& dictionary, Json::Value& object);
    static void appendValueToJsonValue(const RequestList& list, Json::Value& array);

    // The tag that the last older builder left in a slot; null for a slot that does not exist.
    static std::string* getCallType(std::size_t index);
    static long long getCurrentTime();
    // Returns -1, and leaves the buffer alone, when it is shorter than the key.
    static int XorCrypto(const char* key, int keyLength, char* buffer, int bufferLength);

    static constexpr int kNoLicence = 99999;
    // The older activity stack. It keeps records in the player record and never sends them.
    static void saveActivity(int gold, int exp, int licenceNumber, bool force, int cash, int ignored, int count);

    // Requests of the older protocol. Their mode and arguments go into a list of records, which no longer travels:
    // they reach the server with nothing but the session key, and it refuses them.
    using OlderRecords = std::vector<std::pair<std::string, RequestValue>>;
    using TextRows = std::vector<std::vector<std::string>>;
    // Arguments without a value are left out.
    static void sendOlder(const char* mode, const OlderRecords& arguments = {});
    // Those about orders between friends, which travel with their mode and their records as a dictionary of "data",
    // since the order screens show nothing but what the server answers.
    static RequestId sendOrderRequest(const char* mode, const OlderRecords& arguments);
    // The part-time orders and the friend orders share the mode "orderlist": this tells which list a reply brings.
    enum class OrderList { PartTime, Placed, Received };
    static OrderList takeOrderListRequest(RequestId request);
    // The records of the last request, when it was one of these.
    static OlderRecords& olderRecords();
    // Two modes have two handlers each; the tag that the builder left in a call-type slot tells them apart.
    static bool isConfirmingPlacedOrders();
    static bool isFetchingDailyMaterials();

    static void saveAP(bool unused);
    static void callConfirmLevelUp();
    static void saveEtcFuncs();
    static void callViralUpdate(int kind, const std::vector<std::string>& receivers);
    static void callHangerStackLoad();
    static void callGetFSlot();
    static void callPurchaseFunctionalItem(int kind);
    static void callMaterialFreeDaily(const std::vector<std::vector<std::string>>& items);
    static void callChangeNickName(const std::string& nickname);
    static void acceptOrder(int orderId);
    static void callRefuseOder(int orderId);
    static void callOrderListR(int status);  // 0 for orders of any status
    static void callOrderListO();
    static void callSaveOrder(const std::string& licence, int number, const char* message, int type);
    static void callOrderable(const std::string& ownerId, const std::string& receiverId);
    static void callConfirmCompleteReceive();
    static void callConfirmCompleteOrder();
    static void callHireStaff(const std::string& socialId, const std::string& nickname, int gender, int cash);
    static void callSaveStaff(const std::string& staffId, const std::string& nickname, const std::string& job);
    static void callKickStaff(const std::string& staffId);
    static void callSaveActivityNotLevelUp(int gold, int exp);
    static void callAddLicense(int licence, bool free);
    static void callMaterialFree(const TextRows& items, int type);
    static void callMaterialLevelUp(int code);
    static void callMaterialPurchase(const TextRows& items);
    static void callBatchShopDPSetBuyingItem(const RequestValue& items);
    static void callBatchClothesSet(const RequestValue& items);
    static void callUpdateTutorialSetp(int step);
    static void callSaveExt(int width, int height);
    static void mapExtendInfoSave(int width, int height) { callSaveExt(width, height); }
    static void callShopExtendMap(int kind, const RequestValue& furniture, const RequestValue& tiles);
    static void callMyItemList();
    static void callMyMtrlLoad();
    static void callDefaultFurnitureInfo();
    static void callDefaultTileInfo();
    static void callDPSave(int id, const RequestDictionary& values);
    static void callUpdateDpGame(int exp);
    static void callAddPopDeco(int reset);
    static void callSlicsale(const TextRows& sales);  // rows of licence and count
    static void callSaveVisitBonus(int ap, int exp);
    static void callAppEnterForeground();
    static void callEventReward();
    static void callSystemAlert();
    static void callLetterSend(const std::string& message, int type);
    static void callLetterRemove(int index);
    static void callInbox();
    static void callKakaoInfoReward();
    static void callKakaoInviteReward();
    static void callKakaoAcceptReward(std::int64_t inviter);
    static void callCGPromotion(int promotion);
    static void callDeviceID();
    static void callAddMagicBox(int box, int moneyType);
    static void callSavePopDesigner();
    static void callSaveGoldKey();
    static void callMakeSave(const RequestValue& orders, std::int64_t time);
    static void callShopGrade(const std::string& uid, bool mine);
    static void callUInfo(const std::string& socialId);
    static void callUInfo();

    // Advertisements: read the count of quest advertisements (query) or report one; report a reward advertisement.
    static void callADviewCnt(bool query);
    static void callADview();
    static void callTnkReward(std::int64_t amount, const std::string& text);

    // The kind of event reward that a typed coupon code asks for.
    static constexpr int kCouponEvent = 2;
    // Invitations and coupons. `code` may be null in callEventReward.
    static void callGetInvitationreward(const std::string& code);
    static void callGetInvitationcnt();
    static void callCheckSerial(const std::string& code);
    static void callEventRewardList(int kind);
    static void callEventReward(int kind, const char* code);

    // One reward of a mini-game: kind 0 recycling, 1 box stacking.
    static void callGetMiniGameReward(int kind);

    // The timed cat event.
    static void callButCatEventItem(int item);
    static void callBuyCatEventBuff(int kind);
    static void callGetCatEventPoint(int points);
    static void callGetCatEventInfo(int fromInit);

    // The gift box.
    static void callGiftList();
    static void callGetGift(std::int64_t index, bool all);

    // Requests that the server no longer takes.
    static void callAppPlayFriendsInfo() {}
    static void callInviteBlockList() {}
    static void callCheckDuplLogin() {}
    static void callSaveRating() {}
    static void callFirstAddHanger() {}
    static void callBuyCashItemAndroid() {}
    static void callUndelivereProducts() {}
    static void loadCharacterInvenData() {}

    static bool isVisitingFriend();
    // The friend whose home or salon is, or was last, on screen; null when the friend list lacks them.
    static tFriendInfo* visitedFriend();

protected:
    // The first argument of nearly every request.
    static int userId();
    static std::string deviceId();
    // The body is not form-escaped, so whatever the player typed goes through this: "&" becomes "%26".
    static std::string typedText(std::string text);

private:
    static constexpr std::size_t kCallTypeSlots = 5;

    static void recordOlder(const char* mode, const OlderRecords& arguments);

    static RequestDictionary m_dictSendData;
    static std::string m_arrCallType[kCallTypeSlots];
    static inline std::map<RequestId, OrderList> s_orderListRequests;
};

// Percent-encodes every byte but letters, digits and ! ' ( ) * ~.
std::string urlencode(const std::string& text);
std::string char2hex(char character);
