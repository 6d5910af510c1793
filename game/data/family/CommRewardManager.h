// What playing with a baby pays at each player level ("comm_reward.plist").
#pragma once

#include "game/data/Catalogue.h"

struct CommRewardData {
    int rowIndex = -1;
    int level = -1;
    int reward_exp = -1;
    int reward_gold = -1;
};

class CommRewardManager : public Catalogue<CommRewardManager, CommRewardData> {
public:
    CommRewardManager();

    const CommRewardData* getItemByLevel(int level) const { return findBy(&CommRewardData::level, level); }
};
