// Requests about bonding with a cat.
#pragma once

#include "game/net/ZamSendData.h"

class ZamSendDataCommunion : public ZamSendData {
public:
    static void callCommReward(int cat);
    static void callCommLv(int cat);
};
