// Says that gems or gold are short, and offers the cash shop.
#pragma once

#include "game/scene/ScreenArguments.h"
#include "game/ui/UIBase.h"

class PopupChargeCash : public UIBase {
public:
    // Over the screen in front, to which "no" returns and which "yes" closes.
    static PopupChargeCash* open(tCashShop kind);

    explicit PopupChargeCash(tCashShop kind);

    void onSelectYes();
    void onSelectNo();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::Confirm, {m_yes, m_no}); }
    void onEnter() override;

private:
    tCashShop m_kind;
    GAME_POPUP_STATE m_stateBelow = GAME_POPUP_STATE::Play;
    cUIButton* m_yes = nullptr;
    cUIButton* m_no = nullptr;
};
