/*
 * Ties the columns of the level cap table to record fields and loads the rows when the manager is
 * constructed. Lookups then go by the level column, not by row position.
 */
#include "game/data/level/LevelCapManager.h"

#include "game/data/Columns.h"

const Columns<LevelCapData> kColumns{
    {"level", &LevelCapData::level},
    {"home_open", &LevelCapData::home_open},
    {"home_name", &LevelCapData::home_name},
    {"company_open", &LevelCapData::company_open},
    {"company_name", &LevelCapData::company_name},
    {"Npc", &LevelCapData::Npc},
    {"expend", &LevelCapData::expend},
    {"furniture", &LevelCapData::furniture},
    {"pop", &LevelCapData::pop},
};

LevelCapManager::LevelCapManager() : Catalogue(readRecords(Table::LevelCap, kColumns)) {}
