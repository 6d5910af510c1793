/*
 * Fills the gold pack catalogue at construction by matching three table columns to fields.
 */
#include "game/data/shop/GoldDataManager.h"

#include "game/data/Columns.h"

const Columns<GoldData_Qm> kColumns{
    {"Name", &GoldData_Qm::name},
    {"Gold", &GoldData_Qm::gold},
    {"Cash", &GoldData_Qm::gemPrice},
};

GoldDataManager::GoldDataManager() : Catalogue(readRecords(Table::Gold, kColumns)) {}
