// The special furniture that the player has, with the upgrade level of each.
#pragma once

#include "game/data/Holding.h"
#include "game/data/furniture/FurnitureData.h"

struct InvenFurnitureOwnInfo {
    int id = kNoId;
    int level = 1;
    int count = 0;  // at 0 the entry stays, but only getNotAmount and getIndex find it
    const FurnitureData* data = nullptr;
};

class FurnitureOwnInven : public Holding<FurnitureOwnInven, InvenFurnitureOwnInfo> {
public:
    InvenFurnitureOwnInfo* getFurnitureOwn(int id) const;
    InvenFurnitureOwnInfo* get(int id) const { return getFurnitureOwn(id); }
    InvenFurnitureOwnInfo* getNotAmount(int id) const { return findIf(linkedFieldIs(&FurnitureData::ObjectNum, id)); }
    List getList() const;
    List getUpgradableList() const;

    InvenFurnitureOwnInfo* set(int id, int level, int amount);
    InvenFurnitureOwnInfo* add(int id);
    // At the piece's highest level the next piece of its line is added, and that is the one given back.
    InvenFurnitureOwnInfo* setUpgrade(int id, int level);
    void clearListFurnitureOwn() { clear(); }
};
