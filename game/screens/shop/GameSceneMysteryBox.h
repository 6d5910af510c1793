// The entrance of the mystery shop: set boxes or random boxes.
#pragma once

#include "game/screens/shop/MysteryPanel.h"

class GameSceneMysteryBox : public MysteryPanel {
public:
    GameSceneMysteryBox();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { poll(GAME_POPUP_STATE::MysteryShop, {m_setBoxes, m_randomBoxes}); }

private:
    void onBtnIconBox(cUIButton* sender);

    cUIButton* m_setBoxes = nullptr;
    cUIButton* m_randomBoxes = nullptr;
};
