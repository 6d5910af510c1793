// Where things lie in the node tree: drawing order, tags that are no popup state, and who is asked first for a touch.
#pragma once

#include "game/core/PopupState.h"

namespace zorder {
// Children of the game layer.
inline constexpr int kQuestIcon = 5;
inline constexpr int kPanel = 6;
inline constexpr int kBackdrop = 98;
inline constexpr int kPopup = 99;
inline constexpr int kOverPopup = 100;
inline constexpr int kPrompt = 440;  // prompts, warnings and the event notice
inline constexpr int kOverPrompt = 445;
inline constexpr int kTutorialPointer = 451;
inline constexpr int kTutorialGuide = 452;
inline constexpr int kSystem = 600;  // universal popups and purchase messages
inline constexpr int kTopmost = 1000;

// Children of the map layer.
inline constexpr int kBalloon = 405;
inline constexpr int kMapIcon = 406;
inline constexpr int kDrop = 415;

// Children of a panel or a cell.
inline constexpr int kLabel = 100;
inline constexpr int kIcon = 415;
inline constexpr int kOverIcon = 416;
inline constexpr int kWindowPart = 440;
inline constexpr int kAnimation = 450;
}  // namespace zorder

namespace tag {
// Children of the running scene.
inline constexpr int kEmptyLayer = 100;
inline constexpr int kGameLayer = 101;
inline constexpr int kMapLayer = 102;
inline constexpr int kTitleLayer = 109;

// Children of the game layer.
inline constexpr int kQuestIcon = 70;
inline constexpr int kTutorialPointer = 71;
inline constexpr int kTutorialGuide = 75;
inline constexpr int kFriendList = 83;
inline constexpr int kQuestPageControl = 93;
inline constexpr int kFriendQuickStrip = 118;
inline constexpr int kTopCurrencyBar = 500;
inline constexpr int kBreedingIcon = 10000;
}  // namespace tag

/// The lowest number is asked first. Controls take theirs from the popup state in which they enter the screen.
namespace touch_priority {
inline constexpr int kPanel = -127;
/// The shared popups have low state numbers but open over any screen, so their buttons go before all others.
inline constexpr int kSharedPopup = -300;
constexpr int button(GAME_POPUP_STATE state) { return -tagOf(state); }
constexpr int horizontalList(GAME_POPUP_STATE state) { return 2 - tagOf(state); }
constexpr int verticalList(GAME_POPUP_STATE state) { return 3 - tagOf(state); }
}  // namespace touch_priority
