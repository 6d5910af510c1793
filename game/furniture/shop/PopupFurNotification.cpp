#include "game/furniture/shop/PopupFurNotification.h"

void PopupFurNotification::announceSetReward(int) { NOT_BUILT(); }
