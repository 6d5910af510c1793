// Takes a newborn home and names it. It has no close button: the server's confirmation of the name closes it.
#pragma once

#include "game/ui/UIBase.h"

class CPopupGetBaby : public UIBase {
public:
    /// The key is -1 for the first child. `instant`: it is bought out of the newborn room.
    CPopupGetBaby(int furnitureKey, bool instant);
    /// The open popup, or null.
    static CPopupGetBaby* instance() { return ZamUtility::findScreen<CPopupGetBaby>(GAME_POPUP_STATE::BabyAdoption); }

    void recvBabynameConfirmed();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::BabyAdoption, {m_nameField, m_next}); }

private:
    void onSelectName();
    void onSelectYes();

    int m_furnitureKey;
    bool m_instant;
    int m_sex;
    bool m_keyboardOpened = false;
    cUIButton* m_nameField = nullptr;
    cUIButton* m_next = nullptr;
};
