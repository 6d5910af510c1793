// The bundles of the shop's package tab. No file fills its table, so the tab is empty.
#pragma once

#include <string>

#include "game/data/Catalogue.h"

struct PakageItemData {
    int index = 0;  // the package's id, not its position
    std::string name;
    std::string desc;
    int cost_value = 0;
    int view = 0;
};

class PakageItemDataManager : public Catalogue<PakageItemDataManager, PakageItemData> {
public:
    PakageItemDataManager();

    const PakageItemData* getItemByIdx(int index) const { return findBy(&PakageItemData::index, index); }
};
