// The first-purchase offer: a ladder of four gem packs, of which it sells the next.
#pragma once

#include "game/screens/shop/PurchaseOffer.h"

class PopupFirstBuyEvent : public PurchaseOffer {
public:
    // Unless forced, null when the offer is not due. It comes unasked at most once a run.
    static PopupFirstBuyEvent* create(bool forced);
    // Shows it unasked, if it is due, the ladder is not finished and the player is at home.
    static bool showIfDue();

    PopupFirstBuyEvent();

    void onSelectYes() override;
    // Goes on to the monthly card's offer when that is due.
    void onClose() override;

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { poll(GAME_POPUP_STATE::FirstBuyOffer, m_check); }

private:
    static constexpr DailyKeys kKeys{"FBUYPOPUP", "FBUYPOPUP_VIEW"};
    static inline bool _wasShown = false;

    void onBtnDisableToday() { setChecked(!isChecked()); }
    bool isChecked() const { return m_check && m_check->getOpacity() != 0; }
    void setChecked(bool checked);

    int m_step;
    cUIButton* m_check = nullptr;
};
