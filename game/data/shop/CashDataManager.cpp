/*
 * Fills the gem pack catalogue at construction by matching three table columns to fields.
 */
#include "game/data/shop/CashDataManager.h"

#include "game/data/Columns.h"

const Columns<CashData_Qm> kColumns{
    {"Name", &CashData_Qm::name},
    {"Won", &CashData_Qm::price},
    {"Cash", &CashData_Qm::gems},
};

CashDataManager::CashDataManager() : Catalogue(readRecords(Table::Cash, kColumns)) {}
