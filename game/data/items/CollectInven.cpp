/*
 * Instantiates the counted-holding code for collect items in this translation unit.
 */
#include "game/data/items/CollectInven.h"

#include "game/data/CountedHoldingBody.h"

template class CountedHolding<CollectInven, InvenCollectInfo, CollectDataManager>;
