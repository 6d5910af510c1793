// Applies the server's answers to starting a task and to collecting its work.
#pragma once

#include "game/net/ReplyHandlers.h"

class ZamCallBackTask : public ReplyHandlers<ZamCallBackTask> {
public:
    static void callBackNpcTaskSet(const Reply& reply);
    static void callBackNpcTaskCollect(const Reply& reply);
};
