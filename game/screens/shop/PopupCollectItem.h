// The confirmation of an exchange of collect items.
#pragma once

#include "game/core/Engine.h"

class PopupCollectItem : public Layer {
public:
    void recvCompletePurchase();
};
