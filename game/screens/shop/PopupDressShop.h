// Asks whether to buy one piece of clothing, or all that a clerk wears.
#pragma once

#include "game/ui/UIBase.h"

class PopupDressShop : public UIBase {
public:
    static constexpr int kOneItem = 1;  // any other kind asks about everything worn

    // A price of -1 means none, and shows as 0; the points show as they are.
    PopupDressShop(int kind, int gold, int gems, int points);

    // The buy button sends nothing; a purchase answer that reaches the dress shop closes this popup.
    void onSelectYes() {}
    void onSelectNo();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtons({m_yes, m_no}); }

private:
    int m_kind;
    int m_gold;
    int m_gems;
    int m_points;
    cUIButton* m_yes = nullptr;
    cUIButton* m_no = nullptr;
};
