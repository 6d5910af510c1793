// The state of the search for the player's missing cat.
#pragma once

#include "game/core/Engine.h"

struct CatSearchData;

class PopupCatSearch : public Layer {
public:
    explicit PopupCatSearch(const CatSearchData* search);
};
