// The reply dispatcher: screens a reply's return code, runs the one handler of its mode and releases the network
// lock. It also holds the handlers that belong to no feature of their own. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/Reply.h"

namespace Json {
class Value;
}

// An entry of a JSON array that a reply carries inside a text, such as a layout: an integer or a nested array.
struct JsonEntry {
    bool isArray = false;
    int number = 0;
    std::vector<JsonEntry> entries;
};

class ZamCallBack {
public:
    static ZamCallBack* sharedCallBack();
    static void removeShardData();
    bool init();
    void clearInitialised() { m_isInitialised = false; }

    void processWithRecivedData(const Reply* reply);

    // ReplyValue's readings under their older names. They log a missing key, and throw as ReplyValue does.
    using Map = const ReplyValue&;
    using List = const ReplyValue&;
    using Key = std::string_view;
    static int getValueIntegerFromMap(Map map, Key key);
    static std::int64_t getValueLongLongFromMap(Map map, Key key);
    static double getValueDoubleFromMap(Map map, Key key);
    static float getValueFloatFromMap(Map map, Key key);
    static int covertIntFromNumber(Map map, Key key);
    static std::string getValueStringFromMap(Map map, Key key);
    static std::string getValueObjectFromMap(Map map, Key key);
    static std::optional<std::string> getValueObjectPointFromMap(Map map, Key key);
    static std::optional<std::string> getValuelongFromMap(Map map, Key key);
    static const ReplyValue* getValueListFromMap(Map map, Key key);
    static const ReplyValue* getValueMapFromMap(Map map, Key key);
    static const ReplyValue* getValueLMapFromMap(Map map, Key key);
    static int getElementIntergerFromList(List list, int n);
    static std::int64_t getElementLongLongFromList(List list, int n);
    static float getElementFloatFromList(List list, int n);
    static std::string getElementStringFromList(List list, int n);
    static std::string getElementObjectFromList(List list, int n);
    static std::optional<std::string> getElementObjectPointFromList(List list, int n);
    static const ReplyValue& getElementListFromList(List list, int n);
    static const ReplyValue& getElementMapFromList(List list, int n);
    static std::map<std::string, std::string> getElementDictFromList(List list, int n);

    // Nothing when the text is not a JSON array. Entries that are neither integers nor arrays are left out.
    static std::optional<std::vector<JsonEntry>> getArrayFromJsonString(const std::string& text);
    static std::vector<JsonEntry> getArrayFromJsonValue(const Json::Value& array);

    // The batched gains, and the older ways of bringing the currencies in line with the server.
    static void callBackSaveActivity(const Reply& reply);
    static void callBackSaveActivityNotLevelUp(const Reply& reply);
    static void callBackMakeSave(const Reply& reply);
    static void callBackAppEnterForeground(const Reply& reply);
    // True when the visited friend has not been visited today; notes the visit.
    static bool checkBonusFriend();

    // Advertisements, invitations and the older rewards.
    static void callbackADview(const Reply& reply);
    static void callbackADviewcnt(const Reply& reply);
    static void callbackGetInvitationcnt(const Reply& reply);
    static void callbackGetInvitationreward(const Reply& reply);
    static void callBackSlicsale(const Reply& reply);
    static void callBackUpdateDpGame(const Reply& reply);
    static void callBackViralUpdate(const Reply& reply);
    static void callBackSystemAlert(const Reply& reply);
    static void callBackPromotion(const Reply& reply);
    static void callBackKakaoAcceptReward(const Reply& reply);
    static void callBackKakaoReward(const Reply& reply);
    static void callBackKakaoInfoReward(const Reply& reply);

    // The other replies of the older protocol. Its requests carry no mode, so none of them leads here.
    static void callBackChangeNickName(const Reply& reply);
    static void callBackFirstAddHanger(const Reply& reply);
    static void callBackBatchClothesSet(const Reply& reply);
    static void callBackMaterialFreeDaily(const Reply& reply);
    static void callBackMaterialFree(const Reply& reply);
    static void callBackMyMtrlLoad(const Reply& reply);
    static void callBackDefaultTileInfo(const Reply& reply);
    static void callBackDefaultFurnitureInfo(const Reply& reply);
    static void callBackConfirmLevelUp(const Reply& reply);
    static void callBackHireStaff(const Reply& reply);
    // Angel wings bought on their panel.
    static void callBackPurchaseFunctionalItem(const Reply& reply);
    static void callBackInbox(const Reply& reply);
    static void callBackUndelivereProducts(const Reply& reply);
    static void callBackBatchShopDPSet(const Reply& reply);
    static void callBackAppPlayFriendInfo(const Reply& reply);
    static void callBackSaveOrder(const Reply& reply);
    static void callBackConfirmCompleteOrder(const Reply& reply);
    static void callBackConfirmCompleteReceive(const Reply& reply);
    static void callBackOrderListO(const Reply& reply);
    static void callBackOrderListR(const Reply& reply);
    // Those that call for nothing, whatever they say.
    static void callBackMyLicense(const Reply&) {}
    static void callBackHangerStackLoad(const Reply&) {}
    static void callBackOrderable(const Reply& reply);
    static void callBackAcceptOrder(const Reply& reply);
    static void callBackRefuseOrder(const Reply& reply);
    static void callBackAddLicense(const Reply&) {}
    static void callBackSaveExt(const Reply&) {}
    static void callBackMyClothesList(const Reply&) {}
    static void callBackMaterialPurchase(const Reply&) {}
    static void callBackMaterialLevelUp(const Reply&) {}
    static void callBackSaveRating(const Reply&) {}
    static void callBackSaveViewerData(const Reply&) {}
    static void callBackPushDeviceToken(const Reply&) {}
    static void callBackChangePush(const Reply&) {}
    static void callBackInsappushdata(const Reply&) {}
    static void callBackGetServerTime(const Reply&) {}
    static void callBackVisitBonus(const Reply&) {}
    static void callBackVisitTerm(const Reply&) {}
    static void callBackQuestUpdate(const Reply&) {}
    static void callBackLetterRemove(const Reply&) {}
    static void callBackLetterSend(const Reply&) {}
    static void callBackAddPopDeco(const Reply&) {}
    static void callBackSaveStaff(const Reply&) {}
    static void callBackKickStaff(const Reply&) {}
    static void SetStaffListEmplyeeWithData(List) {}

    // Keeps a copy of the reply in the queue of received messages.
    static void addRecvMsg(const Reply& reply) { receivedMessages().push_back(reply); }
    static std::vector<Reply>& receivedMessages();
    static bool isEmptyViewerData(const Reply* reply);
    static int getCurrentTime() { return 0; }
    // The distinct licence numbers in the rows' "user_dp" texts, such as "ab3^5|cd7", in order of appearance.
    static std::vector<std::string> getLicenseNumInDPinfo(const std::vector<std::map<std::string, std::string>>& list);

private:
    using Handler = void (*)(const Reply&);
    // Null for a mode without a handler.
    static Handler handlerOf(std::string_view mode);

    static void applyOlderTotals(const ReplyValue& totals);

    bool m_isInitialised = false;
};
