// The furniture shop, and the player's own furniture in store.
#pragma once

#include "game/core/Engine.h"
#include "game/scene/ScreenArguments.h"

class UIDecoShop : public Layer {
public:
    UIDecoShop();
    void constructorCommon(eDCSP_STATE state, int kind, int objectNumber, bool quick, bool waitMyItems);
    eDCSP_STATE getShopState() const;
    // Clears the opening option and rebuilds the list of own furniture from the holdings.
    void onMyItemsArrived();
    void showPetTab();
    void hidePetTab();
    void UIDecoShopBackToGamePlay(bool stayInDeco);

    void refreshCellsNeeding(const std::vector<int>& materials);
};
