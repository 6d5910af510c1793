/*
 * Says that gold or gems are short and, on yes, opens the cash shop for that kind. onEnter notes
 * the state the popup was opened over, and both buttons depend on it: no returns there and enables
 * its screen again, yes leads away from it to the shop.
 */
#include "game/screens/shop/PopupChargeCash.h"

#include "game/scene/GameScene.h"
#include "game/screens/shop/ShopWidgets.h"

constexpr Point kTitlePosition{132.5f, 152};
// On the design canvas.
constexpr Point kFirstLine{265, 212};
constexpr Point kSecondLine{265, 169};
constexpr float kLineSize = 14;

PopupChargeCash* PopupChargeCash::open(tCashShop kind) {
    return openScreen<PopupChargeCash>(GAME_POPUP_STATE::Confirm, zorder::kPopup, Entrance::PopIn, kind);
}

PopupChargeCash::PopupChargeCash(tCashShop kind) : m_kind(kind) {
    takePanelTouches();
    loadCentered("UI_Resources/popup_S3.xml");
    // Every kind but Gold is worded as a shortage of gems, while onSelectYes passes the kind on
    // unchanged.
    const bool gold = kind == tCashShop::Gold;
    addLabel(this, gold ? "MORE GOLD" : "MORE CASH", {13, kWhite}, kTitlePosition);
    createDefaultTTF(gold ? "金幣不足！" : "寶石不足！", kFirstLine, kLineSize, color::kWalnut);
    createDefaultTTF("是否要儲值？", kSecondLine, kLineSize, color::kWalnut);
}

void PopupChargeCash::onEnter() {
    UIBase::onEnter();
    const GAME_POPUP_STATE below = ZamUtility::getGameOldPopupState();
    // Confirm is this popup's own state and so no place to return to; m_stateBelow then keeps its
    // earlier value, Play at first.
    if (below != GAME_POPUP_STATE::Confirm) m_stateBelow = below;
}

void PopupChargeCash::createControl(UIResource* resource) {
    if (resource->id == "btn_yes") m_yes = addButton(*resource, "購買", kShopButtonText, &PopupChargeCash::onSelectYes);
    if (resource->id == "btn_no") m_no = addButton(*resource, "取消", kShopButtonText, &PopupChargeCash::onSelectNo);
}

void PopupChargeCash::onSelectNo() {
    closeTo(m_stateBelow);
    if (auto* screen = ZamUtility::findScreen<ZamBaseLayer>(m_stateBelow)) screen->setControlEnable(true);
}

void PopupChargeCash::onSelectYes() {
    using enum GAME_POPUP_STATE;
    closeTo(m_stateBelow);
    auto* screen = ZamUtility::findScreen<ZamBaseLayer>(m_stateBelow);
    // The decoration shop is left as it is; any other screen found below is closed before the cash
    // shop opens.
    if (screen && m_stateBelow != DecoShop) screen->BackToGamePlay();
    openCashShop(m_kind);

    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene) return;
    // Over any other state allUserCreate is skipped, but the game is set to Playing either way.
    if (isOneOf(m_stateBelow, {DecoShop, MaterialShop, License})) scene->allUserCreate();
    scene->setGameState(GameState::Playing);
}
