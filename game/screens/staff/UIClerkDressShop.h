// The shop for the clerks' clothes.
#pragma once

#include "game/core/Engine.h"

class UIClerkDressShop : public Layer {
public:
    void ResultBuyClothes(bool isBought);
};
