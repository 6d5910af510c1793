// Asks for a man or a woman, and either way goes on to the clerks' dress shop.
#pragma once

#include "game/ui/UIBase.h"

class UICreateCharacter : public UIBase {
public:
    UICreateCharacter();

    bool load(const std::string& path) override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtons({m_man, m_woman}); }

private:
    void onSelectYes();
    void onSelectNo() { onSelectYes(); }

    cUIButtonAction* m_man = nullptr;
    cUIButtonAction* m_woman = nullptr;
};
