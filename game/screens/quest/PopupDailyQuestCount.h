// The card that shows on how many days in a row the daily quest was finished.
#pragma once

#include "game/core/Engine.h"

class PopupDailyQuestCount : public Layer {
public:
    static void open();
    void showRewardPopup(int kind, int amount, int step);
};
