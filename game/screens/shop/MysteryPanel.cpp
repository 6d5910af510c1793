/*
 * Holds the script loading, balance labels and button polling that the mystery shop's panels
 * share. Derived constructors call build, whose load reaches their own createControl.
 */
#include "game/screens/shop/MysteryPanel.h"

#include "game/data/player/ZamGameData.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/shop/ShopWidgets.h"

constexpr TextStyle kBalanceText{12, kWhite, {1, 0}};
constexpr Point kBalancePosition{92.5f, 2.5f};

void MysteryPanel::build(const char* script) {
    load(script);
    // The labels exist only once the script is loaded, so the balances are filled in afterwards.
    resetKeyCash();
    startPolling();
}

void MysteryPanel::createControl(UIResource* resource) {
    if (resource->id == "btn_close") {
        m_close = addButton(*resource, &MysteryPanel::onBtnX);
        m_close->setMinTouchSize(m_closeTouchSize > 0 ? m_closeTouchSize : kCloseTouchSize);
    }
    if (resource->id == "bg_gold") m_gold = addLabel(addSprite(*resource), {}, kBalanceText, kBalancePosition);
    if (resource->id == "bg_cash") m_gems = addLabel(addSprite(*resource), {}, kBalanceText, kBalancePosition);
}

void MysteryPanel::resetKeyCash() {
    setText(m_gold, std::to_string(ZamGameData::sharedData()->getM_gold()));
    setText(m_gems, IntToStr(ZamGameData::sharedData()->getM_cash()));
}

void MysteryPanel::poll(GAME_POPUP_STATE state, std::initializer_list<ZamSpriteTouch*> buttons) {
    // An open friend list blocks the panel's buttons. Otherwise the close button goes first, and
    // the rest are polled only if it did not respond.
    if (gameHud() && gameHud()->isFriendListShown()) return;
    if (!pollButtonsIn(state, {m_close})) pollButtonsIn(state, buttons);
}

void MysteryPanel::onBtnX() {
    logLine("BackToGamePlay Call");
    BackToGamePlay();
    playEffect(Sound::Close);
}
