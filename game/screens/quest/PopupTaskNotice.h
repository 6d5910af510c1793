// Asks whether to finish a clerk's task at once, for gems.
#pragma once

#include "game/ui/UIBase.h"

class PopupTaskNotice : public UIBase {
public:
    PopupTaskNotice(int clerkKey, int price);

    void onBuy();
    void onClose();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    static void popCashPopup();

    int m_clerkKey;
    int m_price;
    GAME_POPUP_STATE m_stateBelow;
    ZamSpriteTouch* m_close = nullptr;
    ZamSpriteTouch* m_buy = nullptr;
};
