// Where a new player chooses a gender and a nickname. The server says whether the name is free.
#pragma once

#include "game/ui/UIBase.h"

class PopupNewCharacter : public UIBasePopup {
public:
    PopupNewCharacter();

    void receiveCheckNickName(bool taken);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    enum Gender { Female = 0, Male = 1 };

    void setGender(Gender gender);
    void onSelectGender(cUIButton* sender) { setGender(sender == m_female ? Female : Male); }
    void onNickname();
    void onBtnOk();
    void showMessage(const std::string& text);
    void onPopupBtnYes() { m_keyboardClosed = true; }
    void onPopupBtnYes2();
    void onPopupBtnNo2();

    cUIButton* m_female = nullptr;
    cUIButton* m_male = nullptr;
    Sprite* m_femaleMark = nullptr;
    Sprite* m_maleMark = nullptr;
    cUIButtonAction* m_ok = nullptr;
    cUIButton* m_nickname = nullptr;
    bool m_keyboardClosed = true;
};
