// Asks for a cat's new name, which is typed on the device's keyboard.
#pragma once

#include "game/ui/UIBase.h"

#include <string>

// The controls stay null until the layout has been loaded. Their taps are polled under the Confirm
// popup state.
class PopupCatRename : public UIBase {
public:
    PopupCatRename(int index, int catId, std::string name);

    bool load(const std::string& path) override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::Confirm, {m_yes, m_no, m_field}); }

private:
    cUIButtonAction* addAnswer(const UIResource& resource, const char* text, Color color, const char* icon,
                               Handler handler);
    void onSelectText();
    void onSelectYes();
    void onSelectNo();

    int m_index;
    int m_catId;
    // The name shown when the box opens; typing does not change it.
    std::string m_name;
    GAME_POPUP_STATE m_stateBelow;
    // True when the next tap on the field opens the keyboard, false when it only shows it again.
    bool m_opensKeyboard = true;

    cUIButtonAction* m_yes = nullptr;
    cUIButtonAction* m_no = nullptr;
    cUIButton* m_field = nullptr;
    Label* m_nameLabel = nullptr;
};
