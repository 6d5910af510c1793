// The message over the daily-quest card: the reward received, or why there is none.
#pragma once

#include "game/ui/UIBase.h"

enum class ComboMessage {
    Gold = 1,
    Gems = 2,
    Hearts = 3,
    Furniture = 4,
    NotEarned = 100,
    AlreadyClaimed = 200,
    EarlierOneFirst = 300,
};

class PopupDailyQuestReward : public UIBase {
public:
    /// `value` is the amount, or the id of the furniture.
    PopupDailyQuestReward(ComboMessage kind, int value, int step);

    void onSelectYes() { BackToGamePlay(); }

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::DailyComboMessage, {m_ok}); }

private:
    void setLabelText(int value, int step);
    void addFurniture(int furnitureId);

    ComboMessage m_kind;
    GAME_POPUP_STATE m_stateBelow = stateBelow(GAME_POPUP_STATE::DailyComboMessage);
    cUIButton* m_ok = nullptr;
};
