// The stack of the system's own windows. While it holds any, the popup state is SystemMessage; when the last one
// closes, the state from before the first comes back.
#pragma once

#include "game/core/Engine.h"
#include "game/core/PopupState.h"
#include "game/ui/PopupKinds.h"

#include <string>
#include <vector>

class PopupOneButton;

class PopupManager : public Object {
public:
    static PopupManager* sharedManager();

    void pushPopupOneButton(SystemPopup kind, const std::string& text = {});
    /// Opens and stacks the panel of one of the six panel kinds.
    void pushPopupOneButtonEtc(SystemPopup kind);
    /// Closes the top message window. A panel removes itself first, and then calls this.
    void popPopup();
    /// Takes every window off the screen and starts afresh.
    void removeAllPopupWindow();

    static bool isEtcPopup(SystemPopup kind);
    Node* getCurrentPopupLayer() const;
    /// None when the stack is empty or a panel is on top.
    SystemPopup getCurrentPopupKind() const;
    PopupOneButton* getOneButtonType(SystemPopup kind) const;
    /// Whether the top window may be answered: under the loading screen only the connection errors may.
    bool isEnableTouch() const;
    /// Whether the away-sales message may open: not while the event notice is the system's window on top.
    bool isShowBackgroundSalePopop() const;
    void processTouchEnded(Point) {}

private:
    static Node* openPanel(SystemPopup kind);
    void restoreSavedState();

    std::vector<Ref<Node>> m_stack;
    GAME_POPUP_STATE m_savedState = GAME_POPUP_STATE::Play;
    GAME_POPUP_STATE m_savedOldState = GAME_POPUP_STATE::Play;
    SystemPopup m_lastKind = SystemPopup::None;
};

/// Short for the manager's pushPopupOneButton.
inline void showSystemPopup(SystemPopup kind, const std::string& text = {}) {
    PopupManager::sharedManager()->pushPopupOneButton(kind, text);
}
