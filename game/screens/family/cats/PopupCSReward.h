// The present for asking a friend to help search for a missing cat.
#pragma once

#include "game/ui/UIBase.h"

enum class TYPE_CS_R_REWARD { Exp = 1, Gold = 2 };

class PopupCSReward : public UIBase {
public:
    PopupCSReward(TYPE_CS_R_REWARD kind, int amount);

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::CatSearchReward, {m_ok}); }

private:
    TYPE_CS_R_REWARD m_kind;
    int m_amount;
    GAME_POPUP_STATE m_stateBelow = stateBelow(GAME_POPUP_STATE::CatSearchReward);
    cUIButton* m_ok = nullptr;
};
