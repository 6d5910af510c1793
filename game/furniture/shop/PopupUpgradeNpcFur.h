// The offer to upgrade a clerk or a piece of furniture.
#pragma once

#include "game/core/Engine.h"

struct InvenFurnitureInfo;
struct InvenNpcInfo;

class PopupUpgradeNpcFur : public Layer {
public:
    /// The offer on screen, or null.
    static PopupUpgradeNpcFur* shown();
    void BackToGamePlay();

    static void offer(const std::vector<InvenFurnitureInfo*>& pieces);

    static void offerClerk(const std::vector<InvenNpcInfo*>& clerks);
};
