/*
 * Asks for care lists, calls for care and collects its rewards.
 */
#include "game/net/requests/ZamSendDataCare.h"

#include "game/net/friends/tFriendInfo.h"

void ZamSendDataCare::callMyCareList() { send(Endpoint::Item, "myitem", listOf(userId(), 0), listOf("1")); }

void ZamSendDataCare::callFriendCareList() {
    const tFriendInfo* host = visitedFriend();
    if (!host) return;
    // Both lists use the mode "myitem", so the request's id is kept for takeFriendListRequest to
    // tell the friend's reply from the player's own.
    s_friendListRequests.insert(
        send(Endpoint::Item, "myitem", listOf(std::to_string(host->nUserID), 0), listOf(std::to_string(host->bCare))));
}

void ZamSendDataCare::callFriendCareCall(const std::string& friendId, int first, int second) {
    send(Endpoint::Social, "carereq", listOf(userId(), friendId, std::to_string(first), std::to_string(second)));
}

void ZamSendDataCare::callFriendCareReward(const std::vector<std::string>& memberNumbers) {
    std::string joined;
    // Joins with commas and no trailing one: "12" and "7" give "12,7".
    for (const std::string& memberNo : memberNumbers) joined += (joined.empty() ? "" : ",") + memberNo;
    send(Endpoint::Social, "carerecreward", listOf(userId(), joined));
}
