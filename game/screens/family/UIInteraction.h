// The panel in which the player bonds with a cat.
#pragma once

#include "game/core/Engine.h"

class UIInteraction : public Layer {
public:
    void setInteractionLevel(int level, bool animated);
    void addPendingReward(int gold, int exp);
};
