// The time left until a baby arrives.
#pragma once

#include "game/core/Engine.h"

class PopupBabyDueDate : public Layer {
public:
    explicit PopupBabyDueDate(int furnitureKey);
    void setSecondsLeft(long long seconds);
};
