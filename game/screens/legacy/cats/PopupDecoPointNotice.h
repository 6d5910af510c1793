// Says that a cat cannot be placed for lack of decoration points, and how many are needed.
#pragma once

#include "game/ui/UIBase.h"

class PopupDecoPointNotice : public UIBase {
public:
    /// Sets its popup state itself.
    explicit PopupDecoPointNotice(int pointsNeeded) : m_pointsNeeded(pointsNeeded) { constructorCommon(); }

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtons({m_yes}); }

private:
    void constructorCommon();
    void onBtnYes();

    int m_pointsNeeded;
    GAME_POPUP_STATE m_stateBelow = GAME_POPUP_STATE::Play;
    cUIButtonAction* m_yes = nullptr;
};
