// The popup in which a friend's invitation code is entered, and the player's own is shown.
#pragma once

#include "game/ui/UIBase.h"

class PopupFriendCode : public UIBase {
public:
    PopupFriendCode();
    /// What the platform's keyboard holds.
    void setEnteredText(std::string text) { m_enteredText = std::move(text); }

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void onBtnClose();
    void onBtnOK();
    void onBtnCopy();
    void onBtnTextbox();

    std::string m_enteredText;
    GAME_POPUP_STATE m_stateBelow = stateBelow(GAME_POPUP_STATE::FriendCode);
    std::vector<ZamSpriteTouch*> m_buttons;
};
