/*
 * Fills a sine and cosine table once, on the first call of sharedMath(), for lookups by whole
 * degree.
 */
#include "game/core/ZamMath.h"

#include <cmath>
#include <numbers>

ZamMath* ZamMath::sharedMath() {
    static ZamMath instance;
    return &instance;
}

void ZamMath::createVectorMoveTable() {
    // 360 is included, hence the table's 361 entries.
    for (int degrees = 0; degrees <= kFullCircle; ++degrees) {
        const double radians = 2 * std::numbers::pi * degrees / kFullCircle;
        m_table[degrees] = {std::sin(radians), std::cos(radians)};
    }
}

int ZamMath::randomWithMinMax(int min, int max) { return max == 0 || min == max ? 0 : min + Random::below(max - min); }

float ZamMath::getDistance(Point a, Point b) { return (a - b).length(); }
