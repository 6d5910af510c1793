// The title screen's question, such as whether to fetch a newer client.
#pragma once

#include "game/app/title/MenuScene.h"
#include "game/ui/UIBase.h"

class MenuScenePopup : public UIBase {
public:
    // Any button count but 2 means one. The buttons show their pictures, not the two texts.
    MenuScenePopup(eMENU_UI kind, int buttonCount, std::string message, std::string yesText, std::string noText);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtons({m_yes, m_no}); }

private:
    void onYes();
    void onNo();

    eMENU_UI m_kind;
    bool m_hasTwoButtons;
    std::string m_message;
    std::string m_yesText;
    std::string m_noText;
    cUIButtonAction* m_yes = nullptr;
    cUIButtonAction* m_no = nullptr;
};
