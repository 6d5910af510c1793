/*
 * The constructor leaves its pointer unnamed and consists of NOT_BUILT() alone.
 */
#include "game/screens/family/PopupCatSearch.h"

PopupCatSearch::PopupCatSearch(const CatSearchData*) { NOT_BUILT(); }
