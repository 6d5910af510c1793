// Tells the player that a higher level lets more clerks be hired.
#pragma once

#include "game/ui/UIBase.h"

class PopupNotice : public UIBase {
public:
    /// Lies on the game layer under the tag of the system message; its opener sets that state.
    PopupNotice();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtons({m_yes}); }
    void onEnter() override;

    void setNotice();
    void onSelectYes();

private:
    cUIButtonAction* m_yes = nullptr;
    GAME_POPUP_STATE m_stateBelow = GAME_POPUP_STATE::Play;
};
