// The packs of gold that the shop sells for gems ("Gold.plist").
#pragma once

#include <string>

#include "game/data/Catalogue.h"

struct GoldData_Qm {
    int rowIndex = 0;
    int gemPrice = 0;
    int gold = 0;
    std::string name;
};

class GoldDataManager : public Catalogue<GoldDataManager, GoldData_Qm> {
public:
    GoldDataManager();

    const GoldData_Qm* getItemByIdx(int index) const { return at(index); }
};
