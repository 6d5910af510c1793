// The player's progress in the furniture sets, worked out from the owned furniture on first use.
#pragma once

#include "game/data/SetHolding.h"
#include "game/data/furniture/FurnitureSetManager.h"

using InvenFurnitureSetInfo = SetProgress<FurnitureSetData>;

class FurnitureSetInven : public SetHolding<FurnitureSetInven, FurnitureSetData> {
public:
    FurnitureSetInven() { init(); }
    void init();

    InvenFurnitureSetInfo* getFurnitureSet(int setNum) const { return get(setNum); }
    // Lists a set as newly acquired.
    void add(int setNum);
};
