// The state of a running search for a missing cat, with the way to ask friends for help.
#pragma once

#include "game/net/replies/CatSearchData.h"
#include "game/screens/family/cats/CatSearchCard.h"

class PopupCatSearch : public CatSearchCard {
public:
    explicit PopupCatSearch(const CatSearchData* search);

private:
    void timeTick();
    void onNotify() override;

    CatSearchData m_search;
    Label* m_time = nullptr;
};
