// What the small chores pay at each player level ("level_reward.plist").
#pragma once

#include "game/data/Catalogue.h"

// Has no row index; a record is identified by its level alone.
struct LevelRewardData {
    int level = -1;
    // The interior rewards start at -1 and have no getter with a fallback, so they are read
    // through getCurrentLevelData.
    int interior_present_reward = -1;
    int interior_quiz_success_gold = -1;
    int interior_quiz_success_heart = -1;
    int interior_quiz_fail_gold = -1;
    int interior_quiz_fail_heart = -1;
    // From here on the fields start at 1, the same value that the getters give for a level without
    // a row.
    int repair_reward_gold = 1;
    int clean_reward_gold = 1;
    int allclean_reward_gold = 1;
    int out_npc_reward_gold = 1;
    int intruder_reward_gold = 1;
    int npc_accident_reward_gold = 1;
    int pet_minigame_reward_gold = 1;
};

class LevelRewardManager : public Catalogue<LevelRewardManager, LevelRewardData> {
    using Row = LevelRewardData;

public:
    LevelRewardManager();

    // Gives null for a level without a row, unlike the gold getters, so the result must be checked
    // before use.
    const LevelRewardData* getCurrentLevelData(int level) const { return findBy(&Row::level, level); }

    // Each is 1 for a level without a row.
    int getRepairRewardGold(int level) const { return gold(level, &Row::repair_reward_gold); }
    int getCleanRewardGold(int level) const { return gold(level, &Row::clean_reward_gold); }
    int getAllcleanRewardGold(int level) const { return gold(level, &Row::allclean_reward_gold); }
    int getOutNpcRewardGold(int level) const { return gold(level, &Row::out_npc_reward_gold); }
    int getIntruderRewardGold(int level) const { return gold(level, &Row::intruder_reward_gold); }
    int getNpcAccidentRewardGold(int level) const { return gold(level, &Row::npc_accident_reward_gold); }
    int getPetMinigameRewardGold(int level) const { return gold(level, &Row::pet_minigame_reward_gold); }

private:
    // The member pointer selects the column, which lets one lookup serve all the gold getters. If
    // level 12 has a clean_reward_gold of 40, getCleanRewardGold(12) gives 40; without a row it
    // gives 1.
    int gold(int level, int Row::*column) const { return fieldOr(getCurrentLevelData(level), column, 1); }
};
