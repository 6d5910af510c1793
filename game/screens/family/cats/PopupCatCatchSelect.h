// The choice of how to catch an event cat: by hand, which may fail, or with bait bought for gems.
#pragma once

#include "game/ui/UIBase.h"

class PopupCatCatchSelect : public UIBasePopup {
public:
    PopupCatCatchSelect();

    /// The bait has been paid for.
    void reciveCatBinCallback() { startFight(true); }

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void onBtnHand() { startFight(false); }
    void onBtnCatBin();
    void onBtnBuyCash();
    void startFight(bool withBait);

    Sprite* m_bubble = nullptr;
    cUIButton* m_hand = nullptr;
    cUIButton* m_bait = nullptr;
    cUIButton* m_buy = nullptr;
    cUIButton* m_decline = nullptr;
};
