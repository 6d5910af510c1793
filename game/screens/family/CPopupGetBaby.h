// The popup that brings a baby home.
#pragma once

#include "game/core/Engine.h"

class CPopupGetBaby : public Layer {
public:
    CPopupGetBaby(int furnitureKey, bool flag);

    void recvBabynameConfirmed();
};
