// The player's progress in the furniture sets.
#pragma once

#include "game/data/SetHolding.h"
#include "game/data/furniture/FurnitureSetManager.h"

using InvenFurnitureSetInfo = SetProgress<FurnitureSetData>;

class FurnitureSetInven : public SetHolding<FurnitureSetInven, FurnitureSetData> {
public:
    void init();

    InvenFurnitureSetInfo* getFurnitureSet(int setNum) const { return get(setNum); }
    // Lists a set as newly acquired.
    void add(int setNum);
};
