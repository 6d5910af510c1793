// Requests about push notifications.
#pragma once

#include "game/net/ZamSendData.h"

class ZamSendDataPush : public ZamSendData {
public:
    // Sends the two notification switches of the options screen as they are stored.
    static void callSetPushOption();
    static void callGetPushOption();
    static void callSavePushToken();
};
