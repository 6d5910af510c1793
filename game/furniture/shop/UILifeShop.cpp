#include "game/furniture/shop/UILifeShop.h"

UILifeShop::UILifeShop(int, int) { NOT_BUILT(); }
