#include "game/screens/shop/UIBeautyProducts.h"

void UIBeautyProducts::recvMsg_BeautyProductsOrder(int) { NOT_BUILT(); }
