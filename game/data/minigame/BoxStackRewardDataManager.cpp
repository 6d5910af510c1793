/*
 * Loads the pay of the box-stacking game and looks it up by player level, with levels past the
 * last one sharing its row.
 */
#include "game/data/minigame/BoxStackRewardDataManager.h"

#include "game/data/Columns.h"
#include "game/data/player/FixedTables.h"

const Columns<BoxStackRewardData> kColumns{
    {"level", &BoxStackRewardData::level},
    {"nogame", &BoxStackRewardData::noGame},
    {"success_1", &BoxStackRewardData::success1},
    {"success_2", &BoxStackRewardData::success2},
};

BoxStackRewardDataManager::BoxStackRewardDataManager() : Catalogue(readRecords(Table::MinigameBoxReward, kColumns)) {}

int BoxStackRewardDataManager::getRewardValue(int level, int success) const {
    const BoxStackRewardData* row = getDataByLevel(std::min(level, FixedTables::kLastLevel));
    if (!row) return 0;
    // A success of 0 or less is paid like the first. From 3 on the result is -1, which differs
    // from the 0 of a missing row.
    if (success <= 1) return row->success1;
    return success == 2 ? row->success2 : -1;
}

int BoxStackRewardDataManager::getNoGameReward(int level) const {
    constexpr int kDefaultGold = 10;
    return fieldOr(getDataByLevel(std::min(level, FixedTables::kLastLevel)), &BoxStackRewardData::noGame, kDefaultGold);
}
