// The shop of the life goods, which stand in the grounds of the home and of the salon.
#pragma once

#include "game/furniture/shop/SupplyShop.h"

enum class tLifeShop { Home = 0, Office = 1 };

class UILifeShopDP : public SupplyShopCell {
public:
    using SupplyShopCell::SupplyShopCell;
    void loadSprite() override;
};

class UILifeShop : public SupplyShop {
public:
    /// The piece with that number is outlined.
    UILifeShop(int kind, int objectNumber);

private:
    std::vector<const FurnitureData*> itemsOfTab(int tab) const override;
    SupplyShopCell* makeCell(const FurnitureData& item) const override { return make<UILifeShopDP>(item); }
    bool admits(const FurnitureData& item) const override;
};
