// Confirms what is done with a beauty-product delivery: finishing it at once, restoring what was returned, or
// cancelling it.
#pragma once

#include "game/ui/UIBase.h"

enum class POPUP_BP_TYPE : int { BuyNow = 1, Restore = 3, Cancel = 4 };

class PopupBeautyProductsCbc : public UIBase {
public:
    // What the gather request says: its kind, and whether a gem is spent.
    struct Gather {
        int kind;
        int useGems;
        bool operator==(const Gather&) const = default;
    };
    static Gather gatherOf(POPUP_BP_TYPE kind);

    PopupBeautyProductsCbc(POPUP_BP_TYPE kind, int value);
    // Loads the script of the kind; nothing for another kind.
    void initPopup();

    void onBuyYes();
    void onBuyNo();
    void sendMsg_BeautyProductsGather();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtons({m_yes, m_no}); }

private:
    void addGemIcon();

    POPUP_BP_TYPE m_kind;
    int m_value;
    Sprite* m_background = nullptr;
    cUIButton* m_yes = nullptr;
    cUIButton* m_no = nullptr;
};
