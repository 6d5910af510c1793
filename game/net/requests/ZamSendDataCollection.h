// The request for the collected items.
#pragma once

#include "game/net/ZamSendData.h"

class ZamSendDataCollection : public ZamSendData {
public:
    static void callZamSendDataCollitemMy();
};
