// Asks whether to finish a clerk's task, or the delivery of a piece of furniture, at once, for gems.
#pragma once

#include "game/ui/UIBase.h"

class PopupTaskNotice : public UIBase {
public:
    /// `key` is the clerk's, or for a delivery the furniture's database key.
    PopupTaskNotice(int key, int price, bool delivery = false);

    void onBuy();
    void onClose();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    static void popCashPopup();

    int m_key;
    int m_price;
    bool m_delivery;
    GAME_POPUP_STATE m_stateBelow;
    ZamSpriteTouch* m_close = nullptr;
    ZamSpriteTouch* m_buy = nullptr;
};
