// Angle tables, distances and the game's bounded random number.
#pragma once

#include "game/core/Engine.h"

#include <array>

class ZamMath {
public:
    static constexpr int kFullCircle = 360;

    static ZamMath* sharedMath();

    /// For whole degrees from 0 to 360.
    double getSin(int degrees) const { return m_sin.at(degrees); }
    double getCos(int degrees) const { return m_cos.at(degrees); }
    /// From min to max - 1; but 0 when max is 0 or equals min.
    static int randomWithMinMax(int min, int max);
    static float getDistance(Point a, Point b);

private:
    ZamMath() { createVectorMoveTable(); }
    void createVectorMoveTable();

    std::array<double, kFullCircle + 1> m_sin{};
    std::array<double, kFullCircle + 1> m_cos{};
};
