// The frame of a legal page about paid items. The page itself is shown by the platform, under the frame's title.
#pragma once

#include "game/ui/UIBase.h"

class PopupCashAccessTerms : public UIBase {
public:
    // The first two lie over the cash shop, the others over the options screen.
    static constexpr int kStatutoryNotice = 0;
    static constexpr int kCurrencyTerms = 1;
    static constexpr int kTermsOfUse = 2;
    static constexpr int kPrivacyPolicy = 3;
    static constexpr int kKinds = 4;

    // Opens a page of that kind on the panel that offers it.
    static PopupCashAccessTerms* open(int kind, Node* panel);

    explicit PopupCashAccessTerms(int kind);

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::CashTerms, {m_close}); }

    // The title of a kind, and the call that shows its page; an empty title for an unknown kind.
    static const char* titleOf(int kind);

private:
    void onBtnClose();

    int m_kind;
    cUIButton* m_close = nullptr;
};
