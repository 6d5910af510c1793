#include "game/screens/staff/UIClerkDressShop.h"

void UIClerkDressShop::ResultBuyClothes(bool) { NOT_BUILT(); }
