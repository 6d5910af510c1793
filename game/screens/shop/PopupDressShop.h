// Asks whether to buy one piece of clothing, or all that a clerk wears.
#pragma once

#include "game/ui/UIBase.h"

class PopupDressShop : public UIBase {
public:
    PopupDressShop(int kind, int gold, int gems, int points);

    void onSelectNo();
};
