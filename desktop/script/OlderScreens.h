// The `open` words of the older popups, boards, shops and scenes, which have no opener in the game.
#pragma once

#include <optional>

#include "desktop/script/Player.h"

namespace desktop::older {

/// Null when the words name none of these screens.
std::optional<Command> parseOpen(Words& words);

}  // namespace desktop::older
