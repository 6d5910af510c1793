#include "game/furniture/shop/PopupUpgradeComp.h"

PopupUpgradeComp::PopupUpgradeComp(int) { NOT_BUILT(); }

void PopupUpgradeComp::announceFurniture(int, const std::vector<int>&) { NOT_BUILT(); }
