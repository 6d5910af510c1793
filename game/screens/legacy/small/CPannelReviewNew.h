// Asks the player to review the app in the store, over a dimmed game.
#pragma once

#include "game/ui/UIBase.h"

class CPannelReviewNew : public UIBase {
public:
    /// Takes the review state itself, and gives back the one it found when it closes.
    CPannelReviewNew();
    ~CPannelReviewNew() override;

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtons({m_yes, m_no}); }
    void BackToGamePlay() override;

    void onBtnYes();
    void onBtnNo() { BackToGamePlay(); }

private:
    void Create_BG_Shadow();

    GAME_POPUP_STATE m_stateBefore;
    cUIButtonAction* m_yes = nullptr;
    cUIButtonAction* m_no = nullptr;
    cZamSprite* m_balloon = nullptr;
    Weak<Node> m_shade;  // on the game layer, behind the popup
};
