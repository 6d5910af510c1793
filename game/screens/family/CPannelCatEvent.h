// The panel of the seasonal cat event.
#pragma once

#include "game/core/Engine.h"

class CPannelCatEvent : public Layer {
public:
    CPannelCatEvent();

    void popCashPopup();
    void resetBuffTime();
};
