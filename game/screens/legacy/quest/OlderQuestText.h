// What the older quest screens share: the player's money in their head, and texts broken into lines.
#pragma once

#include "game/ui/UIBase.h"

#include <string>

namespace older_quest {

/// The gold and the gems, right-aligned at the top of the window.
void addMoney(UIBase& screen);

/// One left-aligned label a line of the text, each `spacing` lower in the design space than the one before.
void setLableTTFLine(UIBase& screen, const std::string& text, float spacing, Point designPosition, Color color,
                     float fontSize);

/// "EP 09 :" up to nine, "EP 10 :" from ten.
std::string episodeLabel(int episode);
/// "EPISODE 09", "EPISODE 10".
std::string episodeTitle(int episode);

}  // namespace older_quest
