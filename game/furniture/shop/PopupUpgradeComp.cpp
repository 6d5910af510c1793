#include "game/furniture/shop/PopupUpgradeComp.h"

PopupUpgradeComp::PopupUpgradeComp(int) { NOT_BUILT(); }
