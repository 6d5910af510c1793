// The level-up window.
#pragma once

#include "game/core/Engine.h"

class PopupLevelUpNew : public Layer {
public:
    PopupLevelUpNew();
};
