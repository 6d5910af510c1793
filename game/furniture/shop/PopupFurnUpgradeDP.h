// The card of a piece of furniture that can be upgraded.
#pragma once

#include "game/core/Engine.h"

class PopupFurnUpgradeDP : public Layer {
public:
    explicit PopupFurnUpgradeDP(int furnitureId);
    void setAction(std::function<void()> action);
    void loopCheckTouched(float elapsed);
};
