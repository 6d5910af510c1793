// The collection of special furniture.
#pragma once

#include "game/core/Engine.h"

class UISpecialFC : public Layer {
public:
    explicit UISpecialFC(int furnitureId);
};
