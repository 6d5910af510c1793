// Looking through the lists on the screen for something that is not in view, as a player would.
#pragma once

#include <functional>
#include <optional>

#include "desktop/script/Finger.h"

namespace desktop {

// Swipes each list that a finger can reach, the one drawn last first: towards its end, then back towards its start,
// letting it come to rest after each swipe, until `found` holds. False when no list brings it into view.
bool browseLists(const std::function<bool()>& found, const NextFrame& nextFrame);

// Drags the map so that the point that `where` gives comes to the window's middle, a few times at most, until `found`
// holds: someone under the controls round the window's edge comes out from under them. False when the map cannot be
// dragged, or does not bring it.
bool dragMapToShow(const std::function<std::optional<engine::Point>()>& where, const std::function<bool()>& found,
                   const NextFrame& nextFrame);

}  // namespace desktop
