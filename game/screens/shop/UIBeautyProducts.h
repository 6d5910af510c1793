// The screen that orders beauty products.
#pragma once

#include "game/core/Engine.h"

class UIBeautyProducts : public Layer {
public:
    void recvMsg_BeautyProductsOrder(int product);
};
