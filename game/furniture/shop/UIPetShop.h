// The shop of pets and baby boxes.
#pragma once

#include "game/core/Engine.h"

class UIPetShop : public Layer {
public:
    UIPetShop(int kind, int objectNumber);
};
