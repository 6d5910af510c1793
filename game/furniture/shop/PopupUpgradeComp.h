// Shows what a clerk's or a piece of furniture's new level has brought.
#pragma once

#include "game/core/Engine.h"

class PopupUpgradeComp : public Layer {
public:
    explicit PopupUpgradeComp(int clerkKey);
    // Opens it for an upgraded piece, over the shop when that is open; the cells that need these materials follow.
    static void announceFurniture(int key, const std::vector<int>& materials);
};
