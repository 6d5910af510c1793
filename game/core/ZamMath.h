// Angle tables, distances and the game's bounded random number.
#pragma once

#include "game/core/Engine.h"

#include <array>

class ZamMath {
public:
    static constexpr int kFullCircle = 360;

    static ZamMath* sharedMath();

    /// For whole degrees from 0 to 360.
    double getSin(int degrees) const { return m_table.at(degrees).sin; }
    double getCos(int degrees) const { return m_table.at(degrees).cos; }
    /// From min to max - 1; but 0 when max is 0 or equals min.
    static int randomWithMinMax(int min, int max);
    static float getDistance(Point a, Point b);

private:
    ZamMath() { createVectorMoveTable(); }
    void createVectorMoveTable();

    // Side by side, so that a walker's step, which asks for both, reads one line of the table.
    struct SinCos {
        double sin = 0;
        double cos = 0;
    };
    std::array<SinCos, kFullCircle + 1> m_table{};
};
