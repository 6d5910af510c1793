#include "game/screens/shop/PopupLevelUpNew.h"

PopupLevelUpNew::PopupLevelUpNew() { NOT_BUILT(); }
