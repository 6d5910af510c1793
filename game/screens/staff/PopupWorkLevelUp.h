// The promotion window.
#pragma once

#include "game/core/Engine.h"

class PopupWorkLevelUp : public Layer {
public:
    PopupWorkLevelUp();
};
