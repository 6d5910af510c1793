// A beauty-product delivery on its way: a countdown and a gauge, with the offer to finish it at once or cancel it.
#pragma once

#include <string>

#include "game/ui/UIBase.h"

class PopupBeautyProductsQuickBuy : public UIBase {
public:
    PopupBeautyProductsQuickBuy(int remaining, int value);

    // "01:01:01" within the day; "配送完成" once the time is up.
    static std::string remainingText(int seconds);
    // The share of the gauge that is left; 0 without a total.
    static float gaugeShare(int remaining, int total);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtons({m_buyNow, m_cancel, m_close}); }

private:
    void showTime();
    void timeTick(float);
    void stopTimer() { unschedule(&PopupBeautyProductsQuickBuy::timeTick); }
    void onBuyYes();
    void onBuyNo();
    void onClose();
    void openConfirmation(int kind);

    int m_remaining;
    int m_total = 0;
    int m_value;
    bool m_ticking = false;
    Sprite* m_background = nullptr;
    Sprite* m_gauge = nullptr;
    Sprite* m_gaugeBack = nullptr;
    Sprite* m_icon = nullptr;
    cUIButton* m_buyNow = nullptr;
    cUIButton* m_cancel = nullptr;
    cUIButton* m_close = nullptr;
    Label* m_time = nullptr;
};
