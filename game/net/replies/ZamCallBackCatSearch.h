// Replies about the search for a missing cat.
#pragma once

#include "game/net/ReplyHandlers.h"

class ZamCallBackCatSearch : public ReplyHandlers<ZamCallBackCatSearch> {
public:
    static void callBackCatSearchInfo(const Reply& reply);
    static void callBackCatSearchReward(const Reply& reply);
    static void callBackCatSearchRegister(const Reply& reply);
    static void callBackCatSearchRequest(const Reply& reply);
};
