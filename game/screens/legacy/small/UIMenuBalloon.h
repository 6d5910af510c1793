// Small balloons over six main-menu buttons, each telling the level from which that menu opens.
#pragma once

#include <array>

#include "game/ui/UIBase.h"

class UIMenuBalloon : public UIBase {
public:
    static constexpr int kBalloons = 6;

    UIMenuBalloon();

    void createControl(UIResource* resource) override;
    void setUIMenuBallon(bool show) { setVisible(show); }
    void BackToGamePlay() override;

    /// The level from which the menu under a balloon opens; 0 for an unknown balloon.
    static int unlockLevel(int balloon);

private:
    std::array<cZamSprite*, kBalloons> m_balloons{};
};
