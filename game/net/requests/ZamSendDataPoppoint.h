// Requests about decoration popularity points.
#pragma once

#include "game/net/ZamSendData.h"

class ZamSendDataPoppoint : public ZamSendData {
public:
    static void callRewardPopDeco();
    static void callAddPopDeco();
    static void callAddPopDeco(int kind, int points);
};
