// Announces the player's promotion to the next career grade.
#pragma once

#include "game/ui/UIBase.h"

class PopupWorkLevelUp : public UIBase {
public:
    PopupWorkLevelUp();

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void setLabelText();

    GAME_POPUP_STATE m_stateBelow;
    ZamSpriteTouch* m_pBtnOk = nullptr;
};
