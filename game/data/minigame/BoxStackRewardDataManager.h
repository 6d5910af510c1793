// What the box-stacking game pays at each player level ("Minigame_box_reward.plist").
#pragma once

#include "game/data/Catalogue.h"

struct BoxStackRewardData {
    int rowIndex = -1;
    int level = -1;
    int noGame = -1;
    int success1 = -1;
    int success2 = -1;
};

class BoxStackRewardDataManager : public Catalogue<BoxStackRewardDataManager, BoxStackRewardData> {
public:
    BoxStackRewardDataManager();

    const BoxStackRewardData* getDataByLevel(int level) const { return findBy(&BoxStackRewardData::level, level); }
    // The reward of success 1 or 2; -1 for a later one, and 0 for a level without a row.
    int getRewardValue(int level, int success) const;
    // Paid in place of a game once the day's plays are used up.
    int getNoGameReward(int level) const;
};
