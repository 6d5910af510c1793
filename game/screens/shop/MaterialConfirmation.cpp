/*
 * Gives the material confirmations their two buttons and their way back. The state below is noted
 * on entering and used on refusal, while accepting is left to the derived class.
 */
#include "game/screens/shop/MaterialConfirmation.h"

#include "game/screens/shop/ShopWidgets.h"

MaterialConfirmation::MaterialConfirmation(GAME_POPUP_STATE state) : m_state(state) {
    playEffect(Sound::Tap);
    takePanelTouches();
}

void MaterialConfirmation::onEnter() {
    UIBase::onEnter();
    m_stateBelow = ZamUtility::getGameOldPopupState();
}

void MaterialConfirmation::createControl(UIResource* resource) {
    if (resource->id == "btn_yes")
        m_yes = addButton(*resource, "購買", kShopButtonText, &MaterialConfirmation::onSelectYes);
    if (resource->id == "btn_no")
        m_no = addButton(*resource, "取消", kShopButtonText, &MaterialConfirmation::onSelectNo);
}

void MaterialConfirmation::onSelectNo() {
    playEffect(Sound::Close);
    closeTo(m_stateBelow);
    // The screen below may no longer exist, so its controls are re-enabled only if it is found.
    if (auto* screen = ZamUtility::findScreen<ZamBaseLayer>(m_stateBelow)) screen->setControlEnable(true);
}
