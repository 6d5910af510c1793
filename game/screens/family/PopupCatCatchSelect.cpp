/*
 * The constructor and the callback each consist of NOT_BUILT() alone.
 */
#include "game/screens/family/PopupCatCatchSelect.h"

PopupCatCatchSelect::PopupCatCatchSelect() { NOT_BUILT(); }

void PopupCatCatchSelect::reciveCatBinCallback() { NOT_BUILT(); }
