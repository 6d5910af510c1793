// The offer of the monthly card.
#pragma once

#include "game/core/Engine.h"

class PopupMonthlyCashBuy : public Layer {
public:
    /// Null when the offer is not due.
    static PopupMonthlyCashBuy* create(bool forced);
    void onClose();
};
