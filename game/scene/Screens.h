// Opening a screen so that the player cannot get stuck in it: one that could not build anything has no way out, so it
// is taken off again and the popup state goes back.
#pragma once

#include <utility>

#include "game/ui/ZamBaseLayer.h"

/// False when the screen is null or stayed empty.
bool tryShowScreen(Node* screen, GAME_POPUP_STATE state, int z, Entrance entrance = Entrance::None);

/// Sets a popup state for a screen that is about to be built, and takes it back if none appears.
class PopupStateChange {
public:
    explicit PopupStateChange(GAME_POPUP_STATE state);

    bool show(Node* screen, int z, Entrance entrance = Entrance::None) const;

private:
    GAME_POPUP_STATE m_state;
    GAME_POPUP_STATE m_before;
    GAME_POPUP_STATE m_oldBefore;
};

/// Like `openScreen`, but null when the screen stayed empty.
template <class Screen, class... Arguments>
Screen* tryOpenScreen(GAME_POPUP_STATE state, int z, Entrance entrance, Arguments&&... arguments) {
    const PopupStateChange change(state);
    Screen* screen = make<Screen>(std::forward<Arguments>(arguments)...);
    return change.show(screen, z, entrance) ? screen : nullptr;
}

template <class Screen, class... Arguments>
Screen* tryOpenPanel(GAME_POPUP_STATE state, Arguments&&... arguments) {
    return tryOpenScreen<Screen>(state, zorder::kPanel, Entrance::FromRight, std::forward<Arguments>(arguments)...);
}

template <class Screen, class... Arguments>
Screen* tryOpenPopup(GAME_POPUP_STATE state, Arguments&&... arguments) {
    return tryOpenScreen<Screen>(state, zorder::kPopup, Entrance::PopIn, std::forward<Arguments>(arguments)...);
}

/// For a popup that sets its popup state itself.
inline bool tryShowPopup(Node* popup, GAME_POPUP_STATE state) {
    return tryShowScreen(popup, state, zorder::kPopup, Entrance::PopIn);
}
