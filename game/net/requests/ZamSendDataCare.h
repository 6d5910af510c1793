// Requests about caring for friends' furniture.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/net/ZamSendData.h"

class ZamSendDataCare : public ZamSendData {
public:
    static void callMyCareList();
    static void callFriendCareList();
    // Whether that request came from callFriendCareList. True only the first time it is asked.
    static bool takeFriendListRequest(RequestId request) { return s_friendListRequests.erase(request) > 0; }
    // `first` and `second` are the first two values of the furniture's row.
    static void callFriendCareCall(const std::string& friendId, int first, int second);
    // Collects the reward for the friends, by member number, who cared for the player's furniture.
    static void callFriendCareReward(const std::vector<std::string>& memberNumbers);

private:
    static inline std::set<RequestId> s_friendListRequests;
};
