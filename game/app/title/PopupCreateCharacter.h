// The dress shop's question to a new player: is the character finished?
#pragma once

#include "game/ui/UIBase.h"

class PopupCreateCharacter : public UIBase {
public:
    PopupCreateCharacter();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtons({m_yes, m_no}); }

private:
    void onSelectYes() {}  // characters are made in PopupNewCharacter
    void onSelectNo();

    cUIButtonAction* m_yes = nullptr;
    cUIButtonAction* m_no = nullptr;
};
