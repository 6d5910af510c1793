// The offer of the monthly gem card.
#pragma once

#include "game/screens/shop/PurchaseOffer.h"

class PopupMonthlyCashBuy : public PurchaseOffer {
public:
    // Unless forced, null when the offer is not due.
    static PopupMonthlyCashBuy* create(bool forced);

    PopupMonthlyCashBuy() { loadCentered("UI_Resources/Xml/popup_monthly_cash.xml"); }

    void onSelectYes() override;
    void onClose() override;

    void loopCheckTouched(float) override { poll(GAME_POPUP_STATE::MonthlyCard); }

private:
    static constexpr DailyKeys kKeys{"M_BUYPOPUP", "M_BUYPOPUP_VIEW"};
};
