#include "game/furniture/shop/PopupRoomInfo.h"

PopupRoomInfo::PopupRoomInfo(int, Place) { NOT_BUILT(); }

void PopupRoomInfo::changeToComplete() { NOT_BUILT(); }
