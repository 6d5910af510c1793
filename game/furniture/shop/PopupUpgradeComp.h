// Shows what a clerk's or a piece of furniture's new level has brought.
#pragma once

#include "game/core/Engine.h"

class PopupUpgradeComp : public Layer {
public:
    explicit PopupUpgradeComp(int clerkKey);
};
