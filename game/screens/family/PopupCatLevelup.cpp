/*
 * The constructor takes six unnamed integers and consists of NOT_BUILT() alone.
 */
#include "game/screens/family/PopupCatLevelup.h"

PopupCatLevelup::PopupCatLevelup(int, int, int, int, int, int) { NOT_BUILT(); }
