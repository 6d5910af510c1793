// The base of every panel and popup: opening on the game layer, polling buttons, and closing again.
#pragma once

#include "game/core/ZamSpriteTouch.h"
#include "game/core/ZamUtility.h"

#include <initializer_list>
#include <utility>

class GameSceneUI;

/// What lies behind the window in front is dimmed by this.
inline constexpr Color kShadeBehindWindow{0, 0, 0, 110};

/// A layer or a picture of one colour over the whole window through which what lies behind shows, dimmed: the shade
/// behind the window in front, or one that a screen brings with it and that gives way to that one.
bool isShade(const Node& node);

/// How a screen comes on.
enum class Entrance { None, PopIn, FromRight, FromLeft, FromBottom };

/// Adds a finished screen to the game layer under the tag of `state`. It leaves the popup state alone.
void showScreen(Node* screen, GAME_POPUP_STATE state, int z, Entrance entrance = Entrance::None);

/// The usual opening: sets the popup state (first, since controls take their touch priority from it), builds the
/// screen and shows it. `openScreen<PopupRoomInfo>(GAME_POPUP_STATE::RoomInfo, zorder::kPopup, Entrance::PopIn, room)`
template <class Screen, class... Args>
Screen* openScreen(GAME_POPUP_STATE state, int z, Entrance entrance, Args&&... args) {
    ZamUtility::setGamePopupState(state);
    Screen* screen = make<Screen>(std::forward<Args>(args)...);
    showScreen(screen, state, z, entrance);
    return screen;
}

/// Runs the callback of the first button that was tapped, and says whether one was. Null buttons are skipped.
template <class Buttons = std::initializer_list<ZamSpriteTouch*>>
bool pollButtons(const Buttons& buttons) {
    for (ZamSpriteTouch* button : buttons) {
        if (button && button->isSelected()) return true;
    }
    return false;
}

/// Forgets taps that have not been polled yet.
template <class Buttons = std::initializer_list<ZamSpriteTouch*>>
void unselectButtons(const Buttons& buttons) {
    for (ZamSpriteTouch* button : buttons) {
        if (button) button->setUnselected();
    }
}

/// Polls in one popup state. In any other the taps are dropped, so that they do not fire when the cover closes.
template <class Buttons = std::initializer_list<ZamSpriteTouch*>>
bool pollButtonsIn(GAME_POPUP_STATE state, const Buttons& buttons) {
    if (ZamUtility::getGamePopupState() == state) return pollButtons(buttons);
    unselectButtons(buttons);
    return false;
}

class ZamBaseLayer : public Layer {
public:
    /// Cancels the screen's download callbacks.
    ~ZamBaseLayer() override;

    /// Makes this the game layer's current panel.
    bool init();
    /// Only tells the game layer that no panel is open. A screen overrides it to close, and calls this first.
    virtual void BackToGamePlay();
    /// For a screen that rests while a popup covers it.
    virtual void setControlEnable(bool) {}
    /// Called every frame between startPolling and stopPolling.
    virtual void loopCheckTouched(float) {}

    void onEnter() override;

protected:
    void startPolling() { schedule(&ZamBaseLayer::loopCheckTouched); }
    void stopPolling() { unschedule(&ZamBaseLayer::loopCheckTouched); }

    /// Call it in the constructor: whenever the screen is on stage it is offered touches at the panels' priority.
    /// With PassOn it claims none; with Swallow it claims every one, even those meant for its own buttons, unless
    /// it overrides ccTouchBegan.
    enum class PanelTouches { PassOn, Swallow };
    void takePanelTouches(PanelTouches mode = PanelTouches::PassOn);
    bool passesTouchesOn() const { return m_touches == PanelTouches::PassOn; }

    /// Leaves the screen and sets the popup state. The object lives until the end of the frame.
    void closeTo(GAME_POPUP_STATE state);
    /// How a panel closes: ZamBaseLayer::BackToGamePlay, the main menu's touches back, and closeTo(Play).
    void closeToPlay();
    /// Leaves the screen and nothing else. The object lives until the end of the frame.
    void leaveScreen();

private:
    std::optional<PanelTouches> m_touches;
};

/// For a popup that is being built: the state of the screen below, whether or not the opener has set `own` yet.
GAME_POPUP_STATE stateBelow(GAME_POPUP_STATE own);
/// The HUD, or null.
GameSceneUI* gameHud();
/// Gives the main menu its touches back, if there is a HUD.
void restoreMainMenuTouches();
