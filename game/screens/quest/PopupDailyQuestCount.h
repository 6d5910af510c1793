// The card that shows on how many days in a row the daily quest was finished, with a reward for each full week.
#pragma once

#include <vector>

#include "game/ui/UIBase.h"

class PopupDailyQuestCount : public UIBase {
public:
    static void open();
    /// Opens the message window. `kind` is the number of a ComboMessage.
    static void showRewardPopup(int kind, int value, int step);

    PopupDailyQuestCount();

    void onSelectYes() { BackToGamePlay(); }
    void onBtnGetReward(Node* button);

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::DailyCombo, m_buttons); }

private:
    void addRewardButton(const UIResource& resource, int step, bool shown);

    int m_days;
    std::vector<ZamSpriteTouch*> m_buttons;
};
