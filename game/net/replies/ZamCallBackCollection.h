// Replies about the collected clerk gifts.
#pragma once

#include "game/net/ReplyHandlers.h"

class ZamCallBackCollection : public ReplyHandlers<ZamCallBackCollection> {
public:
    static void callBackCollitemMy(const Reply& reply);
};
