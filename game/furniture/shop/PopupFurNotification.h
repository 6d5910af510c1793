// Tells the player about a piece of furniture just received.
#pragma once

#include "game/core/Engine.h"

class PopupFurNotification : public Layer {
public:
    // Opens it for the reward of a completed set.
    static void announceSetReward(int furnitureId);
};
