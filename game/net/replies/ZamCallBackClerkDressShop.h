// Replies about the clerks' clothes.
#pragma once

#include "game/net/ReplyHandlers.h"

// Ends the wait for a purchase and stores the state of each piece of clothing.
class ZamCallBackClerkDressShop : public ReplyHandlers<ZamCallBackClerkDressShop> {
public:
    static void callBackBeautyClerkDressBuy(const Reply& reply);
    static void callBackBeautyClerkDressList(const Reply& reply);
};
