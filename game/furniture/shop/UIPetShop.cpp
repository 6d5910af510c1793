#include "game/furniture/shop/UIPetShop.h"

UIPetShop::UIPetShop(int, int) { NOT_BUILT(); }
