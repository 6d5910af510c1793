/*
 * Loads the chore rewards, one record for each row of the table, when the manager is constructed.
 * The getters in the class then pick a single column from the record of the player's level.
 */
#include "game/data/level/LevelRewardManager.h"

#include "game/data/Columns.h"

// Binds each column to the field of the same name. A further reward needs both a field in the
// record and an entry here, and a gold getter if it should fall back to 1.
const Columns<LevelRewardData> kColumns{
    {"level", &LevelRewardData::level},
    {"interior_present_reward", &LevelRewardData::interior_present_reward},
    {"interior_quiz_success_gold", &LevelRewardData::interior_quiz_success_gold},
    {"interior_quiz_success_heart", &LevelRewardData::interior_quiz_success_heart},
    {"interior_quiz_fail_gold", &LevelRewardData::interior_quiz_fail_gold},
    {"interior_quiz_fail_heart", &LevelRewardData::interior_quiz_fail_heart},
    {"repair_reward_gold", &LevelRewardData::repair_reward_gold},
    {"clean_reward_gold", &LevelRewardData::clean_reward_gold},
    {"allclean_reward_gold", &LevelRewardData::allclean_reward_gold},
    {"out_npc_reward_gold", &LevelRewardData::out_npc_reward_gold},
    {"intruder_reward_gold", &LevelRewardData::intruder_reward_gold},
    {"npc_accident_reward_gold", &LevelRewardData::npc_accident_reward_gold},
    {"pet_minigame_reward_gold", &LevelRewardData::pet_minigame_reward_gold},
};

LevelRewardManager::LevelRewardManager() : Catalogue(readRecords(Table::LevelReward, kColumns)) {}
