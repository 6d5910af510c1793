// Shows a cat before and after it has grown up a stage, and hands it back to the staff screen.
#pragma once

#include "game/ui/UIBase.h"

class PopupCatLevelup : public UIBase {
public:
    PopupCatLevelup(int oldLook, int newLook, int oldStage, int newStage, int npcId, int key);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::SystemMessage, {m_ok}); }

private:
    void onOk();

    int m_key;
    cUIButton* m_ok = nullptr;
};
