// The newborn room: the time until a baby can be taken home, and the offer to fetch it now for gems.
#pragma once

#include "game/ui/UIBase.h"

class PopupBabyDueDate : public UIBasePopup {
public:
    explicit PopupBabyDueDate(int furnitureKey);

    static constexpr int kPriceBeforeFirstTick = 108;  // gems

    static int instantPrice(long long secondsLeft, int lowestPrice);
    void setSecondsLeft(long long seconds) { m_secondsLeft = seconds; }

    void BackToGamePlay() override { closeTo(GAME_POPUP_STATE::Play); }
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::NewbornRoom, {m_close, m_buyNow}); }

private:
    void timeTick();
    void onBtnBuyNow();

    int m_furnitureKey;
    int m_lowestPrice = 0;
    int m_price = kPriceBeforeFirstTick;
    long long m_secondsLeft = 0;
    Label* m_timer = nullptr;
    Label* m_priceLabel = nullptr;
    cUIButton* m_close = nullptr;
    cUIButton* m_buyNow = nullptr;
};
