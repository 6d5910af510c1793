// Replies about the clerks' work list.
#pragma once

#include "game/net/ReplyHandlers.h"

class ZamCallBackClerkwork : public ReplyHandlers<ZamCallBackClerkwork> {
public:
    static void callBackClerkworkList(const Reply& reply);
};
