// The earlier attendance calendar: seven days over a dimmed game, the days reached marked, and a button to take
// today's bonus or to leave it for later.
#pragma once

#include <array>

#include "game/ui/UIBase.h"

class PopupDailyBonus : public UIBase {
public:
    static constexpr int kDays = 7;

    /// Lies on the game layer under the tag of the daily reward; its opener sets that state.
    PopupDailyBonus();

    void createControl(UIResource* resource) override;
    bool load(const std::string& path = {}) override;
    void loopCheckTouched(float) override;
    void BackToGamePlay() override;

    /// Marks the days reached; a count outside one to six leaves all marked.
    void setViewCount(int count);
    static bool isDayShown(int day, int count);

    void onBuyYes();
    void onClose() { BackToGamePlay(); }

private:
    void init();
    void Create_BG_Shadow();

    int m_count = 0;
    cUIButtonAction* m_ok = nullptr;
    cUIButtonAction* m_later = nullptr;
    cZamSprite* m_mainBack = nullptr;
    cZamSprite* m_dayBack = nullptr;
    std::array<cZamSprite*, kDays> m_days{};
    std::array<cZamSprite*, kDays> m_lights{};
    std::array<Label*, 4> m_labels{};
    Node* m_shade = nullptr;
};
