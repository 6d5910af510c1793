// UI scripts: draws their inline pictures and works their shorthands out into the game's own attributes.
#pragma once

#include "tools/bake/sources/Gallery.h"

namespace bake {

struct ScriptLayout {
    struct Placed {
        const Picture* picture;
        Point corner;  // lower left, y up
    };

    Size size;
    std::vector<Placed> elements;
};

// Gives each script's layout under its source name.
std::map<std::string, ScriptLayout> readScripts(const std::vector<Source>& scripts, Gallery& gallery, Plan& plan);

}  // namespace bake
