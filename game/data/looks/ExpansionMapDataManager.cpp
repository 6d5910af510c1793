/*
 * Loads the people placed on the expanded map and turns the footprint cell each stands on into
 * offsets along two axes.
 */
#include "game/data/looks/ExpansionMapDataManager.h"

#include "game/data/Columns.h"

const Columns<ExpansionMapData> kColumns{
    {"ObjectNum", &ExpansionMapData::ObjectNum},
    {"S_Tile", &ExpansionMapData::S_Tile},
    {"NPC_SEX", &ExpansionMapData::NPC_SEX},
    {"cloth", &ExpansionMapData::cloth},
    {"ANI", &ExpansionMapData::ANI},
    {"S_where", &ExpansionMapData::S_where},
};

ExpansionMapDataManager::ExpansionMapDataManager() : Catalogue(readRecords(Table::ExpansionMap, kColumns)) {}

static int footprintWidth(const ExpansionMapData& object) {
    constexpr int kWidthFactor = 10;
    return object.S_Tile / kWidthFactor;
}

int ExpansionMapData::firstAxisOffset() const {
    const int width = footprintWidth(*this);
    // With S_Tile 34 the width is 3, so S_where 7 gives 7 % 3 = 1 here and 7 / 3 = 2 on the second
    // axis. The test prevents a division by zero.
    return width > 0 ? S_where % width : 0;
}

int ExpansionMapData::secondAxisOffset() const {
    const int width = footprintWidth(*this);
    return width > 0 ? S_where / width : 0;
}
