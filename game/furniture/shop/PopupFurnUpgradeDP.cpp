#include "game/furniture/shop/PopupFurnUpgradeDP.h"

PopupFurnUpgradeDP::PopupFurnUpgradeDP(int) { NOT_BUILT(); }

void PopupFurnUpgradeDP::setAction(std::function<void()>) { NOT_BUILT(); }

void PopupFurnUpgradeDP::loopCheckTouched(float) { NOT_BUILT(); }
