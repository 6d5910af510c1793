/*
 * Asks for confirmation and routes the refusal by the popup state that came before. If that was
 * the clothes shop, no returns there and makes the shop respond again; otherwise the window simply
 * leaves.
 */
#include "game/app/title/PopupCreateCharacter.h"

namespace {
constexpr TextStyle kButtonText{11, color::kDarkBrown};
}

PopupCreateCharacter::PopupCreateCharacter() {
    playEffect(Sound::Tap);
    takePanelTouches();
    loadCentered("UI_Resources/popup_S20.xml");
    addLabel(this, "是否要完成創角？", {14, color::kWalnut}, {279, 200});
}

void PopupCreateCharacter::createControl(UIResource* resource) {
    if (resource->id == "btn_yes")
        m_yes = addButton(*resource, "確認", kButtonText, &PopupCreateCharacter::onSelectYes);
    if (resource->id == "btn_no") m_no = addButton(*resource, "取消", kButtonText, &PopupCreateCharacter::onSelectNo);
}

void PopupCreateCharacter::onSelectNo() {
    if (ZamUtility::getGameOldPopupState() != GAME_POPUP_STATE::ClothesShop) return leaveScreen();
    closeTo(GAME_POPUP_STATE::ClothesShop);
    // The shop is looked up after the state has changed back, and may not be found.
    if (auto* shop = ZamUtility::findScreen<ZamBaseLayer>(GAME_POPUP_STATE::ClothesShop)) shop->setControlEnable(true);
}
