// Looking through the lists on the screen for something that is not in view, as a player would.
#pragma once

#include <functional>

#include "desktop/script/Finger.h"

namespace desktop {

// Swipes each list that a finger can reach, the one drawn last first: towards its end, then back towards its start,
// letting it come to rest after each swipe, until `found` holds. False when no list brings it into view.
bool browseLists(const std::function<bool()>& found, const NextFrame& nextFrame);

}  // namespace desktop
