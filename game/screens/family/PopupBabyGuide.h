// The help page of the baby note, and that of the recycling game.
#pragma once

#include "game/ui/UIBase.h"

class PopupBabyGuide : public UIBasePopup {
public:
    enum class Mode { Babies = 0, Recycling = 1 };

    explicit PopupBabyGuide(Mode mode);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::Help, {m_confirm}); }

private:
    void onBtnExit();

    Mode m_mode;
    cUIButton* m_confirm = nullptr;
};
