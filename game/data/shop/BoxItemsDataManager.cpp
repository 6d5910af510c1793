/*
 * Loads the contents of the mystery boxes and selects what to show for one box. Both getBoxList
 * overloads pick the rows of the box and hand them to contentsAtPlayerLevel, which filters them by
 * the player's level, replaces outgrown rows and sorts the rest.
 */
#include "game/data/shop/BoxItemsDataManager.h"

#include "game/data/Columns.h"
#include "game/data/player/ZamGameData.h"

const Columns<BoxItemsData> kColumns{
    {"BoxType", &BoxItemsData::boxType}, {"BoxID", &BoxItemsData::boxId},         {"ItemType", &BoxItemsData::itemType},
    {"ItemID", &BoxItemsData::itemId},   {"ItemLevel", &BoxItemsData::itemLevel}, {"Type1", &BoxItemsData::type1},
    {"Type2", &BoxItemsData::type2},     {"Reward1", &BoxItemsData::reward},      {"Mark", &BoxItemsData::mark},
    {"ItemName", &BoxItemsData::name},   {"Image", &BoxItemsData::image},
};

BoxItemsDataManager::BoxItemsDataManager() : Catalogue(readRecords(Table::BoxItems, kColumns)) {}

static BoxItemsDataManager::List contentsAtPlayerLevel(const BoxItemsDataManager::List& rows) {
    const int level = ZamGameData::sharedData()->getM_level();
    BoxItemsDataManager::List contents;
    for (const BoxItemsData* row : rows) {
        // A row without a level, which is -1 by default, is dropped as well.
        if (row->itemLevel < 0 || row->itemLevel > level) continue;
        // At player level 12, rows of one item that come with levels 1, 10 and 20 leave only the
        // second: 1 is listed, 10 takes its place and 20 is skipped.
        const auto outgrown = std::ranges::find_if(contents, [row](const BoxItemsData* listed) {
            return listed->itemId == row->itemId && listed->itemLevel <= row->itemLevel;
        });
        if (outgrown == contents.end())
            contents.push_back(row);
        else
            *outgrown = row;
    }
    // The sort by mark runs last and so decides the order; the sort by item id matters only among
    // equal marks.
    return highestFirst(lowestFirst(contents, &BoxItemsData::itemId), &BoxItemsData::mark);
}

BoxItemsDataManager::List BoxItemsDataManager::getBoxList(int boxId) const {
    return contentsAtPlayerLevel(listBy(&BoxItemsData::boxId, boxId));
}

BoxItemsDataManager::List BoxItemsDataManager::getBoxList(tMysteryShop shop, int boxId) const {
    // The box type is compared too, so a box of another type with the same id is left out.
    return contentsAtPlayerLevel(
        listIf([&](const BoxItemsData& row) { return row.boxType == boxTypeOf(shop) && row.boxId == boxId; }));
}

const BoxItemsData* BoxItemsDataManager::getItemByKindAndType(int type1, int type2) const {
    return findIf([&](const BoxItemsData& row) { return row.type1 == type1 && row.type2 == type2; });
}

const BoxItemsData* BoxItemsDataManager::getItemByImageNameAndType(const std::string& fileName) const {
    // The table's image has no extension while the argument does: "box1" matches "box1.png".
    return findIf([&](const BoxItemsData& row) { return row.image + ".png" == fileName; });
}
