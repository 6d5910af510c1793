// The popup of a baby that has grown a step.
#pragma once

#include "game/core/Engine.h"

class PopupBabyGrowing : public Layer {
public:
    explicit PopupBabyGrowing(int growingBabyIndex);
};
