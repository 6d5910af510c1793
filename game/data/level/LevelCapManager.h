// What each player level allows ("levelCap.plist").
#pragma once

#include <string>

#include "game/data/Catalogue.h"

struct LevelCapData {
    int rowIndex = -1;
    int level = -1;
    int home_open = -1;
    std::string home_name;
    int company_open = -1;
    std::string company_name;
    int Npc = -1;  // most clerks
    int expend = -1;
    int furniture = -1;  // most working furniture of the counted categories
    int pop = -1;        // most decoration points
};

class LevelCapManager : public Catalogue<LevelCapManager, LevelCapData> {
public:
    LevelCapManager();

    const LevelCapData* getItemByLevel(int level) const { return findBy(&LevelCapData::level, level); }
    int getOpenHomeRoomByLevel(int level) const { return fieldOr(getItemByLevel(level), &LevelCapData::home_open, 1); }
    int getLevelCapPop(int level) const { return fieldOr(getItemByLevel(level), &LevelCapData::pop, 0); }
};
