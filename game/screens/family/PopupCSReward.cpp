/*
 * The constructor takes two unnamed integers and consists of NOT_BUILT() alone.
 */
#include "game/screens/family/PopupCSReward.h"

PopupCSReward::PopupCSReward(int, int) { NOT_BUILT(); }
