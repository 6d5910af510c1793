// Turns content/characters into the game's animation records and part pictures.
#pragma once

#include "tools/bake/Plan.h"
#include "tools/bake/Syntax.h"

namespace bake {

void readCharacters(const std::vector<Source>& sources, Plan& plan);

}  // namespace bake
