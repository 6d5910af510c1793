// The reward at the end of a search for a missing cat.
#pragma once

#include "game/core/Engine.h"

struct CatSearchRewardData;

class PopupCSEndReward : public Layer {
public:
    PopupCSEndReward(const CatSearchRewardData& search, bool isFinder, int amount);
};
