/*
 * Maps the product table's column names to record fields and fills the catalogue when the manager
 * is constructed.
 */
#include "game/data/items/BeautyMtrlManager.h"

#include "game/data/Columns.h"

// No column is bound to quantity, which starts at 1.
const Columns<BeautyMtrlData> kColumns{
    {"Name", &BeautyMtrlData::name},        {"Time", &BeautyMtrlData::minutes}, {"Gold", &BeautyMtrlData::gold},
    {"GetMtrl", &BeautyMtrlData::material}, {"level", &BeautyMtrlData::level},
};

BeautyMtrlManager::BeautyMtrlManager() : Catalogue(readRecords(Table::BeautyMtrl, kColumns)) {}
