// Replies about the player's furniture and its layout.
#pragma once

#include "game/net/ReplyHandlers.h"

class ZamCallBackItem : public ReplyHandlers<ZamCallBackItem> {
public:
    static void callBackMyShopDP(const Reply& reply);
    static void callBackMySpecialFur(const Reply& reply);
    static void callBackSpecialFur(const Reply& reply);
    static void callBackGachaItem(const Reply& reply);
    static void callBackResetCabinet(const Reply& reply);
    static void callBackInstallCfrm(const Reply& reply);
    static void callBackFurUpgrade(const Reply& reply);
    static void callBackMyShopItem(const Reply& reply);

    // No mode selects this.
    static void callBackMyFuncItem(const Reply& reply);

    static void setInfoFurnitureFunc(const ReplyValue& rows, bool isOwn);
};
