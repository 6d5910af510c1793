// Requests about caring for friends' furniture.
#pragma once

#include <string>
#include <vector>

#include "game/net/ZamSendData.h"

class ZamSendDataCare : public ZamSendData {
public:
    static void callMyCareList();
    static void callFriendCareList();
    // `first` and `second` are the first two values of the furniture's row.
    static void callFriendCareCall(const std::string& friendId, int first, int second);
    // Collects the reward for the friends, by member number, who cared for the player's furniture.
    static void callFriendCareReward(const std::vector<std::string>& memberNumbers);
};
