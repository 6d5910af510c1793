#include "game/furniture/shop/PopupUpgradeNpcFur.h"

PopupUpgradeNpcFur* PopupUpgradeNpcFur::shown() {
    NOT_BUILT();
    return nullptr;
}

void PopupUpgradeNpcFur::BackToGamePlay() { NOT_BUILT(); }
