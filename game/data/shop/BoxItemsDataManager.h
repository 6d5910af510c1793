// What each mystery box can contain ("BoxItems.plist"). The server draws the prize; this is for showing.
#pragma once

#include <string>

#include "game/data/shop/BoxListDataManager.h"

struct BoxItemsData {
    int rowIndex = -1;
    int boxType = -1;
    int boxId = kNoId;
    int itemType = -1;
    int itemId = kNoId;
    int itemLevel = -1;  // the player level from which the row applies
    int type1 = -1;
    int type2 = -1;
    int reward = -1;  // the amount won
    int mark = -1;    // higher marks are listed first
    std::string name;
    std::string image;  // without its extension
};

class BoxItemsDataManager : public Catalogue<BoxItemsDataManager, BoxItemsData> {
public:
    BoxItemsDataManager();

    // What the box holds at the player's level: each item once, by its row of the highest level reached.
    List getBoxList(int boxId) const;
    List getBoxList(tMysteryShop shop, int boxId) const;

    const BoxItemsData* getItemByID(int boxId) const { return findBy(&BoxItemsData::boxId, boxId); }
    const BoxItemsData* getItemByKindAndType(int type1, int type2) const;
    const BoxItemsData* getItemByImageName(const std::string& name) const { return findBy(&BoxItemsData::image, name); }
    const BoxItemsData* getItemByImageNameAndType(const std::string& fileName) const;
    const BoxItemsData* getItemByType(int) const { return nullptr; }
    int getBoxItemListTypeCnt() const { return count(); }
};
