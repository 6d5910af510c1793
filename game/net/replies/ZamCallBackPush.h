// Replies about push notifications.
#pragma once

#include "game/net/ReplyHandlers.h"

// Declares static handlers for saving the token and for reading and writing the push options.
class ZamCallBackPush : public ReplyHandlers<ZamCallBackPush> {
public:
    static void callBackSavePushToken(const Reply& reply);
    static void callBackGetPushOption(const Reply& reply);
    static void callBackSetPushOption(const Reply& reply);
};
