/*
 * Fills the set catalogue from its table, with kColumns naming the field that takes each column's
 * value.
 */
#include "game/data/furniture/FurnitureSetManager.h"

#include "game/data/Columns.h"

const Columns<FurnitureSetData> kColumns{
    {"SetNum", &FurnitureSetData::SetNum},       {"SetName", &FurnitureSetData::SetName},
    {"Furniture", &FurnitureSetData::Furniture}, {"RewardFurniture", &FurnitureSetData::RewardFurniture},
    {"level", &FurnitureSetData::level},
};

FurnitureSetManager::FurnitureSetManager() : Catalogue(readRecords(Table::FurnitureSet, kColumns)) {}
