// The choice of how to catch a stray cat.
#pragma once

#include "game/core/Engine.h"

class PopupCatCatchSelect : public Layer {
public:
    PopupCatCatchSelect();

    void reciveCatBinCallback();
};
