// What the start-up screens share.
#pragma once

#include "game/core/Engine.h"

namespace title {

inline constexpr const char* kBackground = "Intro_New";
/// The same backdrop without the game's name, for a window that names the game itself where the name would stand.
inline constexpr const char* kUnnamedBackground = "Intro_Unnamed";
/// Where the backdrop draws the game's name, in points, and the ribbon under it that says what the game is.
inline constexpr Rect kGameName{170, 272, 300, 72};
inline constexpr Rect kGameRibbon{210, 241, 220, 32};

// A picture of the title folder, with its lower-left corner at `position`. Never null: blank when it is missing.
Sprite* picture(const std::string& name, Point position = {});
void changePicture(Sprite* sprite, const std::string& name);

// Moves a window over the backdrop clear of the game's name, which is the title of the screen behind, and of its
// ribbon: the window either covers each whole or leaves it whole. What the window has as large as the screen, a
// backdrop or a shade of its own, stays over the whole screen. Reckoned at the window's full size.
void moveClearOfTheName(Node& window);

}  // namespace title
