/*
 * Loads the parts of a character's look and lists those for one gender and kind.
 */
#include "game/data/looks/CustomizeDataManager.h"

#include "game/data/Columns.h"

const Columns<CustomizeData> kColumns{
    {"index", &CustomizeData::index},       {"kind", &CustomizeData::kind},
    {"type", &CustomizeData::type},         {"gender", &CustomizeData::gender},
    {"fileName", &CustomizeData::fileName}, {"part_name", &CustomizeData::part_name},
};

CustomizeDataManager::CustomizeDataManager() : Catalogue(readRecords(Table::NpcPart, kColumns)) {}

CustomizeDataManager::List CustomizeDataManager::getListByGenderAndKind(eGENDER_TYPE gender, int kind) const {
    // Both must be equal, so no gender value acts as a wildcard, and a pair without parts gives an
    // empty list.
    return listIf([&](const CustomizeData& part) { return part.gender == gender && part.kind == kind; });
}
