#include "game/furniture/shop/UIDecoShopCategory.h"

UIDecoShopCategory::UIDecoShopCategory() { NOT_BUILT(); }
