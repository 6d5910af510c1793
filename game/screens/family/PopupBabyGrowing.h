// A child has outgrown its step. Closing the popup asks the server for the next one.
#pragma once

#include "game/ui/UIBase.h"

class PopupBabyGrowing : public UIBasePopup {
public:
    explicit PopupBabyGrowing(int growingBabyIndex);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::BabyGrowth, {m_close}); }

private:
    void onBtnClose();

    std::optional<int> m_babyNumber;
    Sprite* m_picture = nullptr;
    cUIButton* m_close = nullptr;
};
