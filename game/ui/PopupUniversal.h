// A self-contained message with one button, two, or waiting dots. It holds the popup state Universal while it lives,
// and tags itself with it. The opener only adds it to a parent, as a rule at zorder::kSystem.
#pragma once

#include "game/ui/PopupKinds.h"
#include "game/ui/UIBase.h"

#include <string>
#include <vector>

class PopupUniversal : public UIBase {
public:
    /// One line for each text that is not empty.
    PopupUniversal(ePOPUP_TYPE type, const std::string& text1, const std::string& text2 = {},
                   const std::string& text3 = {}, Callback button1 = {}, Callback button2 = {});
    PopupUniversal(ePOPUP_TYPE type, std::vector<std::string> texts, Callback button1 = {}, Callback button2 = {});
    ~PopupUniversal() override;

    /// Closes the popup, and gives the popup state back at once.
    void suicide();
    /// The state to give back, when the screen below has closed in the meantime.
    void setSavedState(GAME_POPUP_STATE state) { m_savedState = state; }

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void addTexts(Sprite* panel);
    void onBtn(cUIButtonAction* sender);
    void showWating();
    void restoreState();

    ePOPUP_TYPE m_type;
    std::vector<std::string> m_texts;
    Callback m_onButton1;
    Callback m_onButton2;
    cUIButtonAction* m_button1 = nullptr;
    cUIButtonAction* m_button2 = nullptr;
    Label* m_waitingLabel = nullptr;
    std::optional<GAME_POPUP_STATE> m_savedState;
    GAME_POPUP_STATE m_savedOldState;
    Weak<Node> m_gameLayer;
};
