// Replies about the search for a missing cat.
#pragma once

#include "game/net/ReplyHandlers.h"
#include "game/net/replies/CatSearchData.h"

class ZamCallBackCatSearch : public ReplyHandlers<ZamCallBackCatSearch> {
public:
    static void callBackCatSearchInfo(const Reply& reply);
    static void callBackCatSearchReward(const Reply& reply);
    static void callBackCatSearchRegister(const Reply& reply);
    static void callBackCatSearchRequest(const Reply& reply);

    // Also notes the owner's photo.
    static CatSearchData processCatSearch(const ReplyValue& row);
};
