/*
 * Instantiates the counted-holding code for cat materials in this translation unit.
 */
#include "game/data/items/CatMtrlInven.h"

#include "game/data/CountedHoldingBody.h"

template class CountedHolding<CatMtrlInven, InvenCmtrlInfo, CatMtrlManager>;
