// The furniture sets whose reward the player has claimed.
#pragma once

#include "game/data/Holding.h"

struct InvenSpecialFurInfo {
    int setNumber = 0;
};

class SpecialFurInven : public Holding<SpecialFurInven, InvenSpecialFurInfo> {
public:
    InvenSpecialFurInfo* add(int setNumber);
    // Forwards to add, which does not itself look for a number already held.
    InvenSpecialFurInfo* set(int setNumber) { return add(setNumber); }
    void clearListSpecialFur();

    // Only the number is compared, so a set counts as claimed while an entry for it is held.
    bool isSpecialFur(int setNumber) const { return findBy(&InvenSpecialFurInfo::setNumber, setNumber) != nullptr; }
};
