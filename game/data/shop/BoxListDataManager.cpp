/*
 * Reads the list of mystery boxes into records when the catalogue is constructed.
 */
#include "game/data/shop/BoxListDataManager.h"

#include "game/data/Columns.h"

// GoldView needs a function because its number becomes a flag: 0 or more sets it and a negative
// number clears it.
const Columns<BoxListData> kColumns{
    {"BoxType", &BoxListData::boxType},
    {"Cost_Type", &BoxListData::costType},
    {"BoxID", &BoxListData::boxId},
    {"Price1", &BoxListData::price1},
    {"Price2", &BoxListData::price2},
    {"Price3", &BoxListData::price3},
    {"New", &BoxListData::isNew},
    {"ShortCut", &BoxListData::shortcut},
    {"BoxName", &BoxListData::name},
    {"Simg", &BoxListData::smallImage},
    {"Bimg", &BoxListData::bigImage},
    {"Sale", &BoxListData::sale},
    {"GoldView", [](BoxListData& box, const std::string& text) { box.goldView = leadingInt(text) >= 0; }},
};

BoxListDataManager::BoxListDataManager() : Catalogue(readRecords(Table::BoxList, kColumns)) {}
