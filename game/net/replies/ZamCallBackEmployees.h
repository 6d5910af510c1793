// Replies about hiring clerks and changing their jobs, which carry nothing to apply.
#pragma once

#include "game/net/ReplyHandlers.h"

class ZamCallBackEmployees : public ReplyHandlers<ZamCallBackEmployees> {
public:
    static void callBackEmployees(const Reply&) {}
    static void callBackClerkJobChange(const Reply&) {}
};
