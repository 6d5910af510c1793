// Replies about decoration popularity points.
#pragma once

#include "game/net/ReplyHandlers.h"

// Declares static handlers that each take the whole popularity-point reply and return nothing.
class ZamCallBackPoppoint : public ReplyHandlers<ZamCallBackPoppoint> {
public:
    static void callBackPopPoint(const Reply& reply);
    static void callBackRewardPopPoint(const Reply& reply);
};
