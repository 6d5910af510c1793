// The offer to upgrade a clerk or a piece of furniture.
#pragma once

#include "game/core/Engine.h"

class PopupUpgradeNpcFur : public Layer {
public:
    /// The offer on screen, or null.
    static PopupUpgradeNpcFur* shown();
    void BackToGamePlay();
};
