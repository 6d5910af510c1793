// The earlier screen of the cat furniture categories.
#pragma once

#include "game/core/Engine.h"

class UIDecoShopCategory : public Layer {
public:
    UIDecoShopCategory();
};
