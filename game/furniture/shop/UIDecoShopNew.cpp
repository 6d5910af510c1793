#include "game/furniture/shop/UIDecoShopNew.h"

#include "game/core/NotBuilt.h"

bool UIDecoShopNew::removeInfoForLastState() {
    NOT_BUILT();
    return {};
}
