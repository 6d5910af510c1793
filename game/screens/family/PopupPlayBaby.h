// The swipe game with a baby.
#pragma once

#include "game/core/Engine.h"

class PopupPlayBaby : public Layer {
public:
    PopupPlayBaby(int sex, int furnitureKey);
};
