// The packs of gems that the shop sells for money ("Cash.plist").
#pragma once

#include <string>

#include "game/data/Catalogue.h"

struct CashData_Qm {
    int rowIndex = 0;
    int gems = 0;
    std::string price;  // as shown to the player
    std::string name;
};

class CashDataManager : public Catalogue<CashDataManager, CashData_Qm> {
public:
    CashDataManager();

    const CashData_Qm* getItemByIdx(int index) const { return at(index); }
};
