// The attendance reward: seven days, those reached lit, and one button that claims today's.
#pragma once

#include <array>

#include "game/ui/UIBase.h"

class CPannelDailyNew : public UIBase {
public:
    static constexpr int kDays = 7;

    CPannelDailyNew();

    void DailySpritesUI();
    // Lights that many days; none for a count outside the week.
    void setViewCount(int count);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;
    void BackToGamePlay() override;

private:
    void onBtnOk() { DailySubPopup(); }
    void DailySubPopup();
    void onRewardDaily();

    int m_day;
    cUIButton* m_claim = nullptr;
    std::array<Sprite*, kDays> m_lights{};
};
