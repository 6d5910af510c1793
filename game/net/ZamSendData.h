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

    // The older activity stack. It keeps records in the player record and never sends them.
    static void saveActivity(int gold, int exp, int licenceNumber, bool force, int cash, int ignored, int count);

    // Requests of the older protocol.
    static void saveAP(bool unused);
    static void callConfirmLevelUp();
    static void saveEtcFuncs();
    static void callViralUpdate(int kind, const std::vector<std::string>& receivers);
    static void callHangerStackLoad();
    static void callGetFSlot();
    static void callMaterialFreeDaily(const std::vector<std::vector<std::string>>& items);
    static void callChangeNickName(const std::string& nickname);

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
    static void sendOlderRequest();

    static constexpr std::size_t kCallTypeSlots = 5;

    static RequestDictionary m_dictSendData;
    static std::string m_arrCallType[kCallTypeSlots];
};

// Percent-encodes every byte but letters, digits and ! ' ( ) * ~.
std::string urlencode(const std::string& text);
std::string char2hex(char character);
