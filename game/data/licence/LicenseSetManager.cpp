/*
 * Loads the licence sets through a column map in which Traning and License each fill a whole array
 * of numbers.
 */
#include "game/data/licence/LicenseSetManager.h"

#include "game/data/Columns.h"

const Columns<LicenseSetData> kColumns{
    {"SetNum", &LicenseSetData::SetNum},
    {"Traning", &LicenseSetData::Traning},
    {"RewardFurniture", &LicenseSetData::RewardFurniture},
    {"SetName", &LicenseSetData::SetName},
    {"Setimg", &LicenseSetData::Setimg},
    {"License", &LicenseSetData::License},
};

LicenseSetManager::LicenseSetManager() : Catalogue(readRecords(Table::LicenseSet, kColumns)) {}
