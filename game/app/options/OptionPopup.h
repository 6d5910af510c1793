// What the options screen's popups share: they lie on the popup stack, and nothing beside their panel takes a touch.
#pragma once

#include "game/ui/PopupManager.h"
#include "game/ui/UIBase.h"

class OptionPopup : public UIBase {
public:
    bool ccTouchBegan(const Touch& touch) override { return m_panel && !m_panel->worldBox().contains(touch.location); }

protected:
    OptionPopup() { takePanelTouches(); }

    void closeBackTo(GAME_POPUP_STATE state) {
        leaveScreen();
        restoreMainMenuTouches();
        PopupManager::sharedManager()->popPopup();
        ZamUtility::setGamePopupState(state);
    }

    Sprite* m_panel = nullptr;
};
