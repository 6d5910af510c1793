/*
 * Builds the catalogue of level-up lines at construction, with each table column mapped to a
 * record field.
 */
#include "game/data/level/LevelUpMentManager.h"

#include "game/data/Columns.h"

const Columns<LevelUpMentData> kColumns{
    {"level", &LevelUpMentData::level},
    {"ment1", &LevelUpMentData::ment1},
    {"ment2", &LevelUpMentData::ment2},
};

LevelUpMentManager::LevelUpMentManager() : Catalogue(readRecords(Table::LevelUpMent, kColumns)) {}
