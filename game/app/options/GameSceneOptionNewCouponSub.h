// Tells how a gift code fared, by the result code that the reply left in the player record.
#pragma once

#include "game/app/options/OptionPopup.h"

class GameSceneOptionNewCouponSub : public OptionPopup {
public:
    GameSceneOptionNewCouponSub();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::CouponResult, {m_ok}); }

private:
    void onBtnOk();

    cUIButtonAction* m_ok = nullptr;
};
