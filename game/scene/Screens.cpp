/*
 * Shows a screen and judges by its children whether it built anything; an empty one is removed and
 * the earlier popup states are put back.
 */
#include "game/scene/Screens.h"

#include "game/scene/GameScene.h"

bool tryShowScreen(Node* screen, GAME_POPUP_STATE state, int z, Entrance entrance) {
    if (!screen) return false;
    showScreen(screen, state, z, entrance);
    if (!screen->getChildren().empty()) return true;
    screen->removeFromParent();
    return false;
}

// Both old states are read in the initialisers, before the body overwrites the current one.
PopupStateChange::PopupStateChange(GAME_POPUP_STATE state)
    : m_state(state), m_before(ZamUtility::getGamePopupState()), m_oldBefore(ZamUtility::getGameOldPopupState()) {
    ZamUtility::setGamePopupState(state);
}

bool PopupStateChange::show(Node* screen, int z, Entrance entrance) const {
    if (tryShowScreen(screen, m_state, z, entrance)) return true;
    GameScene::sInstance->setGamePopupState(m_before);
    GameScene::sInstance->SetGameOldPopupState(m_oldBefore);
    if (isPlayState(m_before)) restoreMainMenuTouches();
    return false;
}
