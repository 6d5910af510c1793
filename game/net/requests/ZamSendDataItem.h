// Requests about the player's furniture.
#pragma once

#include "game/net/ZamSendData.h"

class ZamSendDataItem : public ZamSendData {
public:
    static void callMyGachaItem();
    static void callResetCabinet(int key);
    static void callMyShopItem(int purpose);
};
