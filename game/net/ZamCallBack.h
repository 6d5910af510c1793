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

    void processWithRecivedData(const Reply* reply);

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

private:
    using Handler = void (*)(const Reply&);
    // Null for a mode without a handler.
    static Handler handlerOf(std::string_view mode);

    static void applyOlderTotals(const ReplyValue& totals);

    bool m_isInitialised = false;
};
