// The button that starts bonding with a cat.
#pragma once

#include "game/core/Engine.h"

class UIInteractionTrigger : public Layer {
public:
    void setInteractionLevel(int level);
};
