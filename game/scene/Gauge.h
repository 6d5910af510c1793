// A gauge is a picture of which only the left part is shown.
#pragma once

#include <algorithm>

#include "game/core/Engine.h"

/// Shows `value` of `total`. A total of 0 fills the gauge, and a negative number leaves it as it is.
inline void fillGauge(Sprite* gauge, long long value, long long total) {
    if (!gauge || !gauge->getTexture() || value < 0 || total < 0) return;
    const Size full = gauge->getTexture()->getContentSize();
    const float share = total == 0 ? 1 : std::min(1.0f, static_cast<float>(value) / total);
    gauge->setTextureRect({0, 0, full.width * share, full.height});
}
