// Replies about the player's furniture and its layout.
#pragma once

#include <vector>

#include "game/net/ReplyHandlers.h"

class FurnitureDbRow;

// An entry of the item list: a door, a window or a decoration.
struct OwnedItem {
    int id = 0;
    int stored = 0;
    int placed = 0;
};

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

    // Replaces the furniture manager's rows; with the flag adds to them, unless the salon's are there already.
    static void setInfoFurnitureFunc(const ReplyValue& rows, bool keepWhenSalonRow);
    static void addMyShopItemToInven(const std::vector<OwnedItem>& items);
    static void addMyShopItemToInven(const std::vector<FurnitureDbRow>& rows);
    static void addMyShopItemToOwnInven();
    static void addMyGachaItemToList(const std::vector<int>& ids);
    // Takes what stands on the map shown off the amount in storage.
    static void excludeDPItemAmount(OwnedItem& item);
};
