#include "game/screens/quest/PopupDailyQuestCount.h"

void PopupDailyQuestCount::open() { NOT_BUILT(); }

void PopupDailyQuestCount::showRewardPopup(int, int, int) { NOT_BUILT(); }
