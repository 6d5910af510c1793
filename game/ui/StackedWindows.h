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
/// How far a label's letters keep from the edge of a window in front: a text is set on a pill, a tab or a button that
/// reaches a little past its letters, and an edge along its foot cuts that in half.
inline constexpr float kTextClearance = 3;

/// What a window draws, in world points: its pictures and the letters of its labels. A label's box reaches as wide as
/// it may be set, and a layer or shade as large as the screen is not the window, nor a glow turning behind its body,
/// nor the burst of light behind a reward.
Rect drawnBoxOf(const Node& window);

/// Something a window shows: a box in window points, whether letters stand in it (a label, a title band), whether
/// it takes taps and, for a part of a cell of a scrolling list, the box that the list shows; empty for all else.
struct Part {
    Rect box;
    bool lettered = false;
    bool control = false;
    Rect list = {};
};

/// The boxes, in window points, of the labels (with their clearance), pictures and controls that a window shows; of a
/// list's cells, what its clip shows. Of its large boards, only the band at the top where a title may be drawn; of its
/// body, which reaches the top of its `box`, nothing: that band is the window's head.
std::vector<Part> partsOf(const Node& window, Rect box);

/// The boxes, in window points, of the controls of a window that take taps.
std::vector<Rect> controlsOf(const Node& window);

/// The pieces of the window behind that the window in front, drawn in the boxes `front` (world points), still cuts
/// where it stands: its pictures and labels as small as a part, each with all that it holds, and with what stands
/// mostly on one of them, as a card's name, price and button do. A card or a button seen in part beside the edge of
/// the window in front reads as broken; left out, the window behind shows whole round the one in front. Its body and
/// boards stay, and so do the cells of its lists, which run under the list's own edges as it scrolls. `inFront` is
/// passed over where the window in front is among the window's own children.
std::vector<Node*> piecesCutBy(std::span<const Rect> front, Node& window, const Node* inFront = nullptr);

/// How far (right and up positive) the window in front moves so that none of its four edges runs across the head of
/// the window behind or across one of its `parts`: each is either wholly under the window or wholly beside it. The
/// cells of a scrolling list count last: they run under the list's own edges as it scrolls, and a window that lies
/// across the list cuts some of them wherever it stands. So it may come across cells of a list it lies across that it
/// left alone, though not across another list, to leave more of what stands fixed round the lists whole (their tabs,
/// the title, the buttons), and it goes where all that is clear even while cells stay cut. By as
/// little as that takes, upright moves before sideways ones and downwards before upwards, staying on the screen. Where
/// no such place lies within reach, it goes where it leaves the head whole, then where it cuts the fewest letters, then
/// the fewest parts, of the places that cut no part it left alone where it opened nor run further across one it cut
/// there (to leave the head whole, only labels it left alone count): a picture may have a tab, a banner or a bar
/// drawn into it. It stays unless that leaves the head or cuts fewer letters than where it
/// opened: moved for the sake of a board, it would only cut other things. Nor does it move where one of its `controls`
/// comes further over a control behind than it was: the screens behind may be asked for a tap first, and that one would
/// take it.
Point moveClearOf(Rect front, Rect behind, std::span<const Part> parts, std::span<const Rect> controls = {},
                  Rect screen = {{}, kWindowSize});

}  // namespace stacked_windows
