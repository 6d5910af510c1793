// An unseen layer that swallows every new touch for a while, and then leaves.
#pragma once

#include "game/core/Engine.h"
#include "game/core/Layers.h"

class TouchShield : public Layer {
public:
    explicit TouchShield(float seconds) {
        setTouchEnabled(true);
        runAction(act::sequence({act::delay(seconds), act::removeSelf()}));
    }

    void registerWithTouchDispatcher() override { touchDispatcher().addTargetedDelegate(this, kPriority, true); }
    bool ccTouchBegan(const Touch&) override { return true; }

private:
    static constexpr int kPriority = touch_priority::kSharedPopup - 1;
};
