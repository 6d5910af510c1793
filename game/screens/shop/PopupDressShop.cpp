#include "game/screens/shop/PopupDressShop.h"

PopupDressShop::PopupDressShop(int, int, int, int) { NOT_BUILT(); }

void PopupDressShop::onSelectNo() { NOT_BUILT(); }
