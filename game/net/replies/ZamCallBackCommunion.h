// Replies about bonding with a cat.
#pragma once

#include "game/net/ReplyHandlers.h"

class ZamCallBackCommunion : public ReplyHandlers<ZamCallBackCommunion> {
public:
    static void callBackCommLv(const Reply& reply);
    static void callBackCommReward(const Reply& reply);
};
