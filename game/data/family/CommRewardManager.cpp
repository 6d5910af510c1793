/*
 * Loads the reward rows through the column map, which ties column names to fields; lookups by
 * level search these rows.
 */
#include "game/data/family/CommRewardManager.h"

#include "game/data/Columns.h"

const Columns<CommRewardData> kColumns{
    {"level", &CommRewardData::level},
    {"reward_exp", &CommRewardData::reward_exp},
    {"reward_gold", &CommRewardData::reward_gold},
};

CommRewardManager::CommRewardManager() : Catalogue(readRecords(Table::CommReward, kColumns)) {}
