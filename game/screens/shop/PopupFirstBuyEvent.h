// The first-purchase offer.
#pragma once

#include "game/core/Engine.h"

class PopupFirstBuyEvent : public Layer {
public:
    /// Null when the offer is not due.
    static PopupFirstBuyEvent* create(bool forced);
    void onClose();
};
