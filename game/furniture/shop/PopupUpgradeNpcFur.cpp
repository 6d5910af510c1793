#include "game/furniture/shop/PopupUpgradeNpcFur.h"

PopupUpgradeNpcFur* PopupUpgradeNpcFur::shown() {
    NOT_BUILT();
    return nullptr;
}

void PopupUpgradeNpcFur::BackToGamePlay() { NOT_BUILT(); }

void PopupUpgradeNpcFur::offer(const std::vector<InvenFurnitureInfo*>&) { NOT_BUILT(); }

void PopupUpgradeNpcFur::offerClerk(const std::vector<InvenNpcInfo*>&) { NOT_BUILT(); }
