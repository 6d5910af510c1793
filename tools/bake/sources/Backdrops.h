// Cuts the picture of each map's surroundings into the pieces that the game's scenery plans ask for.
#pragma once

#include "tools/bake/sources/Gallery.h"

namespace bake {

// The pictures are the styles "home_backdrop" and "work_backdrop"; content without them gets no pieces.
void cutBackdrops(Gallery& gallery);

}  // namespace bake
