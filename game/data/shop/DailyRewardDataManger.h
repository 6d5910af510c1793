// The reward for each successive day of attendance, by the player's level ("attendevent.plist").
#pragma once

#include <memory>

#include "game/data/Catalogue.h"

struct DailyRewardData {
    struct LevelRanges;

    // The amount for a player level; 0 when no range holds it.
    int rewardForLevel(int level) const;

    int rowIndex = -1;
    std::shared_ptr<const LevelRanges> rewards;
};

class DailyRewardDataManger : public Catalogue<DailyRewardDataManger, DailyRewardData> {
public:
    DailyRewardDataManger();

    // Days count from 1.
    const DailyRewardData* getItemByIndex(int day) const { return at(day - 1); }
};
