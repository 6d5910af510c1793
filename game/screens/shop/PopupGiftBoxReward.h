// Says which gift was received.
#pragma once

#include "game/data/shop/GiftBoxManager.h"
#include "game/ui/UIBase.h"

class PopupGiftBoxReward : public UIBase {
public:
    // For `all`, the kind and the value are not used.
    PopupGiftBoxReward(eGIFT_KIND kind, int value, bool all);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::GiftBoxReward, {m_ok}); }
    void BackToGamePlay() override;

private:
    // Adds the picture of a piece or a material, and gives the text.
    std::string describeGift(Point iconPosition);
    void onBtnOK();

    eGIFT_KIND m_kind;
    int m_value;
    bool m_all;
    cUIButton* m_ok = nullptr;
};
