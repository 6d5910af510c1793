/*
 * Builds the account popup from its layout, shows the social id and the support address on its
 * panel, and leaves logging out and withdrawal to QmKakaoMain's alerts. The layout has to be
 * loaded before the labels are added, because they hang on m_panel, which createControl assigns.
 * Of the three handlers, onBtnOk alone closes the popup; the other two leave the popup state as it
 * is.
 */
#include "game/app/options/GameSceneOptionNewAccount.h"

#include "game/app/kakao/QmKakaoMain.h"
#include "game/core/AppConfig.h"
#include "game/data/player/QmSocialUserData.h"

GameSceneOptionNewAccount::GameSceneOptionNewAccount() {
    loadCentered("UI_Resources/Xml/option_popup.xml");
    addLabel(m_panel, QmSocialUserData::sharedQmSocialUserData()->getSocialID(), {10, kWhite, kAnchorBottom},
             {123, 126});
    addLabel(m_panel, "詢問遊戲問題：" + appConfig().supportAddress, {10, {216, 179, 249}, kAnchorBottom}, {123, 114});
}

void GameSceneOptionNewAccount::createControl(UIResource* resource) {
    if (resource->id == "main") m_panel = addSprite(*resource);
    if (resource->id == "btn_left") m_logOut = addButton(*resource, &GameSceneOptionNewAccount::onBtnLogOut);
    if (resource->id == "btn_yes") m_ok = addButton(*resource, &GameSceneOptionNewAccount::onBtnOk);
}

void GameSceneOptionNewAccount::onBtnLogOut() {
    QmKakaoMain::sharedQmKakaoMain()->kakaoLogOutAlert();
    playEffect(Sound::Close);
}

void GameSceneOptionNewAccount::onBtnOk() {
    closeBackTo(GAME_POPUP_STATE::Options);
    playEffect(Sound::Close);
}

void GameSceneOptionNewAccount::onBtnWithdrawal() {
    QmKakaoMain::sharedQmKakaoMain()->kakaoUnregisterAlert();
    playEffect(Sound::Close);
}
