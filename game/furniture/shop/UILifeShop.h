// The shop of life goods.
#pragma once

#include "game/core/Engine.h"

class UILifeShop : public Layer {
public:
    UILifeShop(int kind, int objectNumber);
};
