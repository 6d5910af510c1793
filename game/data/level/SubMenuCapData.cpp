/*
 * Reads the table into one shared object instead of a list of records, each column mapped to its
 * own field.
 */
#include "game/data/level/SubMenuCapData.h"

#include "game/data/Columns.h"

const Columns<SubMenuCapData> kColumns{
    {"shop", &SubMenuCapData::shop},       {"employee", &SubMenuCapData::employee},
    {"license", &SubMenuCapData::license}, {"mtrlshop", &SubMenuCapData::mtrlshop},
    {"cash", &SubMenuCapData::cash},       {"training", &SubMenuCapData::training},
    {"op", &SubMenuCapData::op},
};

SubMenuCapData::SubMenuCapData() {
    // Without the table, every level keeps its default of 0.
    if (const SharedTable rows = cZamPlistManager::GetInstance()->take(Table::SubMenuCap))
        for (const PlistRow& row : *rows) readRow(row, kColumns, *this);
}
