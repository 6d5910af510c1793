// Takes a gift code. The code is typed on the platform's keyboard, which hands it to the request.
#pragma once

#include "game/app/options/OptionPopup.h"

class GameSceneOptionNewCoupon : public OptionPopup {
public:
    GameSceneOptionNewCoupon();

    // Closes the keyboard and, unless told to skip it, shows the result that the player record holds.
    void viewRewardPopup(bool skipResult);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override {
        pollButtonsIn(GAME_POPUP_STATE::Coupon, {m_confirm, m_close, m_textField});
    }

private:
    void onTextField();
    void onBtnConfirm();
    void onBtnClose();

    cUIButtonAction* m_confirm = nullptr;
    cUIButtonAction* m_close = nullptr;
    cUIButton* m_textField = nullptr;
    bool m_keyboardClosed = true;
};
