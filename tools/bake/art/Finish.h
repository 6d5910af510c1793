// What any layer may ask for besides its style: motion over a strip, an edge, a shadow, a pressed or disabled look.
#pragma once

#include "tools/bake/art/Layer.h"

#include <functional>

namespace bake {

void paintFinished(const Brush& brush, const std::function<void(const Brush&)>& paint);

}  // namespace bake
