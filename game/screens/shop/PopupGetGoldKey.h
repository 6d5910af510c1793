// Says that a gold key was found; its one button leads to the mystery shop.
#pragma once

#include "game/ui/UIBase.h"

class PopupGetGoldKey : public UIBase {
public:
    PopupGetGoldKey();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::GoldKey, {m_yes}); }
    void BackToGamePlay() override;

private:
    void onSelectYes() { BackToGamePlay(); }

    cUIButton* m_yes = nullptr;
};
