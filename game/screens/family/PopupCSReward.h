// The reward for helping to search for a missing cat.
#pragma once

#include "game/core/Engine.h"

class PopupCSReward : public Layer {
public:
    PopupCSReward(int kind, int amount);
};
