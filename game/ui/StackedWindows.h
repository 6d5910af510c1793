// Where a window that opens over another one stands: clear of what its edges would cut of the window behind.
#pragma once

#include "game/core/Engine.h"

#include <span>
#include <vector>

namespace stacked_windows {

/// The band at the top of a window in which its title stands, as high as the title bands of the window pictures.
inline constexpr float kHead = 34;
/// A window moves no further than this from where it opened: a sixth of the screen, as far as a small window over a
/// list must go to stand between its rows rather than across the tabs above them.
inline constexpr float kFurthestMove = 60;

/// The boxes, in window points, of the labels, pictures and controls that a window shows; of a list's cells, what its
/// clip shows. Of its large boards, only the band at the top where a title may be drawn; of its body, which reaches
/// the top of its `box`, nothing: that band is the window's head.
std::vector<Rect> partsOf(const Node& window, Rect box);

/// How far up (positive) or down the window in front moves so that neither its top edge nor its bottom edge runs
/// across the head of the window behind or across one of its `parts`: by as little as that takes, staying on the
/// screen. Where no such place lies within reach it stays: moved, it would only cut other things.
float moveClearOf(Rect front, Rect behind, std::span<const Rect> parts, Rect screen = {{}, kWindowSize});

}  // namespace stacked_windows
