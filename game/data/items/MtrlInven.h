// The materials that the player owns.
#pragma once

#include "game/data/Holding.h"
#include "game/data/items/MtrlManager.h"

using InvenFmtrlInfo = CountedInfo<MtrlData>;

class MtrlInven : public CountedHolding<MtrlInven, InvenFmtrlInfo, MtrlManager> {
public:
    InvenFmtrlInfo* getMtrl(int id) const { return get(id); }
    // The sum of all amounts.
    int getMtrlCount() const;
    List getListByKind(eLMTRL_KIND kind) const;

    // Counts once towards the quests, whatever the amount.
    InvenFmtrlInfo* add(int id, int amount);
    // An amount below 1 changes nothing and gives null.
    InvenFmtrlInfo* set(int id, int amount);
};
