/*
 * Draws from the engine's generator, from 0 up to but excluding the bound.
 */
#include "game/data/Query.h"

#include "engine/Clock.h"

std::size_t randomIndex(std::size_t count) { return engine::Random::below(static_cast<int>(count)); }

int rollPercent() {
    constexpr int kPercent = 100;
    return engine::Random::below(kPercent);
}
