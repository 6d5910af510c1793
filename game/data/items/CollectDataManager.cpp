/*
 * Binds the columns of the collect table to record fields and reads the rows into the catalogue at
 * construction. An array field such as rewards is bound whole, under a single column name.
 */
#include "game/data/items/CollectDataManager.h"

#include "game/data/Columns.h"

// Several column names differ from their fields, such as "num" for id and "pop" for popularity.
const Columns<CollectData> kColumns{
    {"num", &CollectData::id},
    {"start", &CollectData::start},
    {"end", &CollectData::end},
    {"reward", &CollectData::rewards},
    {"rewardname", &CollectData::rewardNames},
    {"rewardvalue", &CollectData::rewardValues},
    {"pop", &CollectData::popularity},
    {"title", &CollectData::title},
    {"subject", &CollectData::subject},
    {"item", &CollectData::item},
    {"notice", &CollectData::notice},
    {"list_button", &CollectData::listButton},
    {"ui_button", &CollectData::uiButton},
    {"msg", &CollectData::message},
    {"rewardcount", &CollectData::rewardCounts},
};

CollectDataManager::CollectDataManager() : Catalogue(readRecords(Table::Collect, kColumns)) {}
