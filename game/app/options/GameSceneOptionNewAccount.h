// Shows the player's social id and whom to ask for help, and offers to log out.
#pragma once

#include "game/app/options/OptionPopup.h"

class GameSceneOptionNewAccount : public OptionPopup {
public:
    GameSceneOptionNewAccount();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::Account, {m_logOut, m_ok}); }
    // KakaoTalk asks whether to leave; the platform's answer carries the withdrawal out.
    void onBtnWithdrawal();

private:
    void onBtnLogOut();
    void onBtnOk();

    cUIButtonAction* m_logOut = nullptr;
    cUIButtonAction* m_ok = nullptr;
};
