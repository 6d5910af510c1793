/*
 * The constructor leaves its parameters unnamed and consists of NOT_BUILT() alone.
 */
#include "game/screens/family/PopupCSEndReward.h"

PopupCSEndReward::PopupCSEndReward(const CatSearchRewardData&, bool, int) { NOT_BUILT(); }
