/*
 * Looks up the salon's floor size in the ShopExtend table and keeps one shared record of the place
 * where the shop was left.
 */
#include "game/furniture/shop/UIDecoShopNew.h"

#include "game/core/ZamUtility.h"
#include "game/core/cZamPlistManager.h"

int UIDecoShopNew::getShopSizeWithShopLevel(int level) {
    const PlistTable& rows = cZamPlistManager::GetInstance()->rows(Table::ShopExtend);
    if (rows.empty()) return 0;
    // Counts on the last row having the highest ShopLevel: if that is level 10 with X 20, level 11
    // gives 21.
    if (ZamUtility::valueForKeyInt("ShopLevel", rows.back()) < level) return ZamUtility::valueForKeyInt("X", rows.back()) + 1;

    int size = 0;
    for (const PlistRow& row : rows) {
        if (ZamUtility::valueForKeyInt("ShopLevel", row) == level) size = ZamUtility::valueForKeyInt("X", row);
    }
    return size;
}

UIDecoShopNew::LastState& UIDecoShopNew::lastState() {
    static LastState state;
    return state;
}

bool UIDecoShopNew::removeInfoForLastState() {
    lastState() = {};
    return true;
}
