/*
 * Loads the experience table and looks its rows up by level, logging a level that has none.
 */
#include "game/data/level/LevelExpManager.h"

#include "engine/Log.h"
#include "game/data/Columns.h"

const Columns<LevelExpData> kColumns{
    {"level", &LevelExpData::level},
    {"expMAX", &LevelExpData::expMAX},
    {"work_point", &LevelExpData::work_point},
};

LevelExpManager::LevelExpManager() : Catalogue(readRecords(Table::LevelExp, kColumns)) {}

const LevelExpData* LevelExpManager::getItemByLevel(int level) const {
    const LevelExpData* row = findBy(&LevelExpData::level, level);
    // The log does not replace the result: null is still returned, so callers must check it.
    if (!row) engine::logLine("LevelExpManager::getItemByLevel failed: no row for level %d", level);
    return row;
}
