// The thanks at the end of a search for a missing cat.
#pragma once

#include "game/screens/family/cats/CatSearchCard.h"

enum class TYPE_CS_END_REWARD { Gold = 0, Exp = 1 };

class PopupCSEndReward : public CatSearchCard {
public:
    PopupCSEndReward(const CatSearchRewardData& search, TYPE_CS_END_REWARD kind, int amount);

private:
    void onNotify() override;

    TYPE_CS_END_REWARD m_kind;
    int m_amount;
};
