// The cat materials that the player owns.
#pragma once

#include "game/data/Holding.h"
#include "game/data/items/MtrlManager.h"

using InvenCmtrlInfo = CountedInfo<CatMtrlData>;

class CatMtrlInven : public CountedHolding<CatMtrlInven, InvenCmtrlInfo, CatMtrlManager> {
public:
    InvenCmtrlInfo* getMtrl(int id) const { return get(id); }
    // Owning means an amount above 0, so an entry that stands at 0 does not count.
    bool isOwn(int id) const { return amountOf(id) > 0; }
};
