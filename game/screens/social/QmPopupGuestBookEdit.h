// Writing in a guest book. The text is typed into the platform's keyboard, which sends it off itself.
#pragma once

#include "game/ui/UIBase.h"

class QmPopupGuestBookEdit : public UIBase {
public:
    explicit QmPopupGuestBookEdit(int ownerUserId);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override {
        pollButtonsIn(GAME_POPUP_STATE::GuestBookEdit, {m_send, m_cancel, m_secretToggle});
    }

private:
    bool mayBeSecret() const;
    void backFromGuestBookEdit();
    void onBtnSecret();
    void onBtnSend();
    void onBtnCancel();

    int m_owner;
    bool m_isSecret = false;
    GAME_POPUP_STATE m_stateBelow = stateBelow(GAME_POPUP_STATE::GuestBookEdit);
    cUIButton* m_send = nullptr;
    cUIButton* m_cancel = nullptr;
    cUIButton* m_secretToggle = nullptr;
    cZamSprite* m_check = nullptr;
};
