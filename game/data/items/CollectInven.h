// How many of each collect event's item the player has.
#pragma once

#include "game/data/Holding.h"
#include "game/data/items/CollectDataManager.h"

using InvenCollectInfo = CountedInfo<CollectData>;

class CollectInven : public CountedHolding<CollectInven, InvenCollectInfo, CollectDataManager> {
public:
    InvenCollectInfo* getCollect(int id) const { return get(id); }
    void clearListCollect() { clear(); }
};
