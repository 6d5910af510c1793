// Two lines of talk for each level-up ("levelup_ment.plist").
#pragma once

#include <string>

#include "game/data/Catalogue.h"

struct LevelUpMentData {
    int rowIndex = -1;
    int level = -1;
    std::string ment1;
    std::string ment2;
};

class LevelUpMentManager : public Catalogue<LevelUpMentManager, LevelUpMentData> {
public:
    LevelUpMentManager();

    // The ID is the level itself, not the row's position, and a level that no row carries gives
    // null.
    const LevelUpMentData* getItemByID(int level) const { return findBy(&LevelUpMentData::level, level); }
};
