// The cash shop: gems, gold and cleaning tickets.
#pragma once

#include "game/core/Engine.h"
#include "game/scene/ScreenArguments.h"

class CPannelAddCashGoldNew : public Layer {
public:
    explicit CPannelAddCashGoldNew(tCashShop tab);
    /// Gives the first row that carries the first-purchase mark its look after a purchase.
    void cashFirstBuyAfterSetting();
    void resetGoldCash();
    void setPaymentPopupType(ePOPUP_PAYMENT_TYPE type);
};
