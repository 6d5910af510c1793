/*
 * Loads the stages of the box-stacking game, mapping short column names to plainer fields, such as
 * max_m to mostBoxes.
 */
#include "game/data/minigame/BoxStackDataManager.h"

#include "game/data/Columns.h"

const Columns<BoxStackData> kColumns{
    {"game_level", &BoxStackData::gameLevel}, {"gamecount", &BoxStackData::gameCount},
    {"limit_time", &BoxStackData::timeLimit}, {"max_m", &BoxStackData::mostBoxes},
    {"min_m", &BoxStackData::fewestBoxes},
};

BoxStackDataManager::BoxStackDataManager() : Catalogue(readRecords(Table::MinigameBox, kColumns)) {}
