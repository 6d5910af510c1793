// The experience that it takes to leave each level ("level_xp.plist"); see ZamGameData::requiredExp.
#pragma once

#include "game/data/Catalogue.h"

struct LevelExpData {
    int rowIndex = -1;
    int level = -1;
    int expMAX = -1;
    int work_point = -1;
};

class LevelExpManager : public Catalogue<LevelExpManager, LevelExpData> {
public:
    LevelExpManager();

    const LevelExpData* getItemByLevel(int level) const;
};
