/*
 * Fills the package catalogue at construction by mapping five table columns to the fields of the
 * same names.
 */
#include "game/data/shop/PakageItemDataManager.h"

#include "game/data/Columns.h"

const Columns<PakageItemData> kColumns{
    {"index", &PakageItemData::index},           {"name", &PakageItemData::name}, {"desc", &PakageItemData::desc},
    {"cost_value", &PakageItemData::cost_value}, {"view", &PakageItemData::view},
};

PakageItemDataManager::PakageItemDataManager() : Catalogue(readRecords(Table::PackageItem, kColumns)) {}
