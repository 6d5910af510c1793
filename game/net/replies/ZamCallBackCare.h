// Replies about caring for friends' furniture.
#pragma once

#include "engine/Geometry.h"
#include "game/net/ReplyHandlers.h"

class ZamCallBackCare : public ReplyHandlers<ZamCallBackCare> {
public:
    static void callBackFriendCareCall(const Reply& reply);
    static void callBackFriendCareReward(const Reply& reply);
    static void callBackFriendCareList(const Reply& reply);

    // No mode selects these.
    static void callBackMyCareList(const Reply& reply);
    static void callBackMyCareReward(const Reply& reply);

    static ZamCallBackCare* sharedZamCallBackCare() { return sharedCallBack(); }

    // Where the player last let go of a profile balloon; its reward drops from there.
    static inline engine::Point CareIconPosition;
};
