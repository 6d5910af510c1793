/*
 * Asks whether to buy one material at its gem price and passes a yes to the material shop
 * underneath. Once onBuyOk is called, the same popup turns into the notice of success, with one
 * button left.
 */
#include "game/screens/shop/PopupBuyLmtrl.h"

#include "game/screens/shop/ShopWidgets.h"
#include "game/screens/shop/UIMtrl.h"

constexpr Point kIconPosition{102, 59};
constexpr Point kToMiddle{-40, 0};
// On the design canvas.
constexpr Point kTitlePosition{279, 252};
constexpr Point kNamePosition{277, 218};
constexpr Point kPricePosition{352, 149};

PopupBuyLmtrl::PopupBuyLmtrl(const MtrlData* material) : MaterialConfirmation(GAME_POPUP_STATE::Confirm) {
    loadCentered("UI_Resources/popup_S2.xml");
    m_title = createDefaultTTF("是否要購買升級材料？", kTitlePosition, 14, color::kWalnut);
    createDefaultTTF(material->name, kNamePosition, 11, color::kWalnut);
    createDefaultTTF(IntToStr(material->gemPrice), kPricePosition, 11, color::kWalnut);
    addImage(this, materialShopIcon(*material), kIconPosition, kAnchorBottomLeft);
}

// Nothing is sent or closed here; without a UIMtrl in m_stateBelow the tap has no effect.
void PopupBuyLmtrl::onSelectYes() {
    if (auto* shop = ZamUtility::findScreen<UIMtrl>(m_stateBelow)) shop->onPopupBuyMtrl();
}

void PopupBuyLmtrl::onBuyOk() {
    setShown(m_yes, false);
    m_title->setString("購入が完了しました。");
    if (!m_no) return;
    m_no->setLableString("確認");
    // The shift is relative, so a second call would move the button another 40 to the left.
    m_no->setPosition(m_no->getPosition() + kToMiddle);
}
