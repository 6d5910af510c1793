// The road of the salon's classes.
#pragma once

#include "game/core/Engine.h"

class UIShopClass : public Layer {
public:
    explicit UIShopClass(bool afterLevelUp);
};
