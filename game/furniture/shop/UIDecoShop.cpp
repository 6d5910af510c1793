#include "game/furniture/shop/UIDecoShop.h"

UIDecoShop::UIDecoShop() { NOT_BUILT(); }

void UIDecoShop::constructorCommon(eDCSP_STATE, int, int, bool, bool) { NOT_BUILT(); }

eDCSP_STATE UIDecoShop::getShopState() const {
    NOT_BUILT();
    return {};
}

void UIDecoShop::showPetTab() { NOT_BUILT(); }

void UIDecoShop::hidePetTab() { NOT_BUILT(); }

void UIDecoShop::UIDecoShopBackToGamePlay(bool) { NOT_BUILT(); }

void UIDecoShop::refreshCellsNeeding(const std::vector<int>&) { NOT_BUILT(); }

void UIDecoShop::onMyItemsArrived() { NOT_BUILT(); }
