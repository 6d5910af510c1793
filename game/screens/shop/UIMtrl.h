// The material shop.
#pragma once

#include "game/core/Engine.h"

class UIMtrl : public Layer {
public:
    UIMtrl();
};
