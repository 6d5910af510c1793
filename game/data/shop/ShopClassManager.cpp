/*
 * Loads the salon's classes and finds the one that a player level falls in.
 */
#include "game/data/shop/ShopClassManager.h"

#include "game/data/Columns.h"

const Columns<ShopClassData> kColumns{
    {"step", &ShopClassData::step},         {"start", &ShopClassData::startLevel},
    {"end", &ShopClassData::endLevel},      {"skillok", &ShopClassData::skillAllowed},
    {"shopimg", &ShopClassData::shopImage}, {"npc_category", &ShopClassData::npcCategory},
};

ShopClassManager::ShopClassManager() : Catalogue(readRecords(Table::ShopStep, kColumns)) {}

const ShopClassData* ShopClassManager::getItemByLevel(int level) const {
    // Both ends are inclusive: a class from 5 to 9 holds level 9, so the next one has to start at
    // 10.
    return findIf([level](const ShopClassData& step) { return step.startLevel <= level && level <= step.endLevel; });
}
