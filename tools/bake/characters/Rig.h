// Turns content/characters into the game's animation records and part pictures.
#pragma once

#include "tools/bake/Plan.h"
#include "tools/bake/Syntax.h"
#include "tools/bake/art/Picture.h"

namespace bake {

// `styles` are the manifests' own styles, which the layers under and over a portrait may use.
void readCharacters(const std::vector<Source>& sources, std::shared_ptr<const OwnStyles> styles, Plan& plan);

}  // namespace bake
