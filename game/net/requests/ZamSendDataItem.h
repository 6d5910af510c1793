// Requests about the player's furniture: the list of it, the save of decoration mode, upgrades and set rewards.
#pragma once

#include "game/net/ZamSendData.h"

struct DecoChanges;

// Why the item list is asked for.
enum class ItemListPurpose { Map = 0, Shop = 2 };

class ZamSendDataItem : public ZamSendData {
public:
    static void callMyShopItem(ItemListPurpose purpose);
    static void callMyFuncItem();
    static void callMyGachaItem();
    // Sends nothing during a visit. The reply ends decoration mode when `exitDeco` is set.
    static void callMyShopDP(const DecoChanges& changes, bool exitDeco);

    static void callFurUpgrade(int key);
    static void callSpecialFur(int set);
    static void callMySpecialFur();
    static void callInstallCfrm(int key, bool paid);
    static void callResetCabinet(int key);

    // Echoed by the server, so that the reply knows whether the mode ends.
    static constexpr const char* kExitDecoEcho = "exitDpMode_true";
    static constexpr const char* kStayInDecoEcho = "exitDpMode_false";
};
