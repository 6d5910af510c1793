// Sounds written as notes, played by a few small voices and baked to MP3.
#pragma once

#include "tools/bake/Plan.h"
#include "tools/bake/Syntax.h"

namespace bake {

void readSounds(const std::vector<Source>& lists, Plan& plan);

}  // namespace bake
