#include "game/screens/staff/UIShopClass.h"

UIShopClass::UIShopClass(bool) { NOT_BUILT(); }
