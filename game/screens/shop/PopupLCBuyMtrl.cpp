/*
 * Lists up to three missing materials with their prices and the gem total for all of them, and
 * asks whether to buy. Nothing is bought here: on yes, the window closes and hands the licence
 * screen the materials and whether the gems suffice. The filtered list in m_missing serves the
 * pictures, the total and the answer alike, so all three agree.
 */
#include "game/screens/shop/PopupLCBuyMtrl.h"

#include "game/screens/shop/ShopWidgets.h"
#include "game/screens/staff/UILicense.h"

constexpr int kMostShown = 3;
constexpr Color kMaterialColor{140, 39, 63};

PopupLCBuyMtrl::PopupLCBuyMtrl(std::vector<const MtrlData*> missing)
    : MaterialConfirmation(GAME_POPUP_STATE::Confirm), m_missing(known(std::move(missing))) {
    loadCentered("UI_Resources/popup_L2.xml");
    createDefaultTTF("材料不足。", {279, 422}, 14, color::kWalnut);
    createDefaultTTF("是否要購買所需的材料？", {278, 380}, 12, color::kWalnut);
    createDefaultTTF("寶石總數量", {85, 12}, Align::Left, {164, 126}, 12, color::kWalnut);
    createDefaultTTF(IntToStr(gemTotal(m_missing)), {30, 14}, Align::Left, {341, 124}, 14, color::kWalnut);
    // Past three, the first three stand for them all and the total still counts every one, so that the price shows.
    for (int i = 0; i < kMostShown && i < std::ssize(m_missing); ++i) addMaterial(*m_missing[i], static_cast<float>(i));
}

void PopupLCBuyMtrl::createControl(UIResource* resource) {
    MaterialConfirmation::createControl(resource);
    // The layout counts from 1. With two materials missing, icon_cash1 and icon_cash2 are added
    // and icon_cash3 is left out.
    if (const int number = resource->indexIn("icon_cash%d"); number >= 1 && number <= std::ssize(m_missing))
        addSprite(*resource);
}

// Texts and pictures use different coordinates, hence the different steps per column. In column 2
// the price is at x 157 * 2 + 140 = 454, but the picture is at 76 * 2 + 44 = 196.
void PopupLCBuyMtrl::addMaterial(const MtrlData& material, float column) {
    createDefaultTTF(IntToStr(material.gemPrice), {157 * column + 140, 321}, 12, kMaterialColor);
    addImage(this, materialShopIcon(material), {76 * column + 44, 115}, kAnchorBottomLeft);
    createDefaultTTF(material.name, {162 * column + 119, 193}, 9, kMaterialColor);
}

// It closes first, so that a second tap cannot buy again.
void PopupLCBuyMtrl::onSelectYes() {
    onSelectNo();
    // Without a licence screen below, yes merely closes the window.
    if (auto* licences = ZamUtility::findScreen<UILicense>(m_stateBelow))
        licences->onPopupBuyMtrl(canAffordGems(gemTotal(m_missing)), m_missing);
}
