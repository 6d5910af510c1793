// The popup in which a friend's invitation code is entered.
#pragma once

#include "game/core/Engine.h"

class PopupFriendCode : public Layer {
public:
    /// What the platform's keyboard holds.
    void setEnteredText(std::string text) { m_enteredText = std::move(text); }

private:
    std::string m_enteredText;
};
