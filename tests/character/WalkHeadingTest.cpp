#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "game/character/behaviour/WalkHeading.h"

namespace {

// The quick heading is the arctangent's whole degree for any step: along the axes, on the slopes of the map's tile
// steps, at random, and on both sides of every whole degree, as close to it as floats go.
TEST(WalkHeading, IsTheArctangentsWholeDegreeForEveryStep) {
    std::vector<Point> offsets = {{0, 0},   {3, 0},    {-3, 0},   {0, 2.5f},  {0, -2.5f},     {-0.0f, 4},  {4, -0.0f},
                                  {32, 16}, {-32, 16}, {32, -16}, {-32, -16}, {31.9f, 15.7f}, {1e-30f, 7}, {7, 1e-30f}};
    std::mt19937 chance(5);
    std::uniform_real_distribution<float> anywhere(-80, 80), sign(-1, 1);
    for (int draw = 0; draw < 200'000; ++draw) offsets.push_back({anywhere(chance), anywhere(chance)});
    for (int degree = 0; degree <= 90; ++degree) {
        for (const double off : {-1e-2, -2e-3, -1e-3, -5e-4, -1e-5, -1e-7, 0.0, 1e-7, 1e-5, 5e-4, 1e-3, 2e-3, 1e-2}) {
            const double angle = (degree + off) * std::numbers::pi / 180;
            for (const float length : {0.01f, 3.0f, 36.0f, 500.0f}) {
                const Point along{static_cast<float>(length * std::cos(angle)),
                                  static_cast<float>(length * std::sin(angle))};
                for (const Point quadrant : {Point{1, 1}, Point{-1, 1}, Point{1, -1}, Point{-1, -1}})
                    offsets.push_back({along.x * quadrant.x, along.y * quadrant.y});
            }
        }
    }
    for (const Point offset : offsets)
        ASSERT_EQ(headingOf(offset), headingByArctangent(offset)) << offset.x << ", " << offset.y;
}

// Each quarter's headings, as the walk turns them into sines and cosines.
TEST(WalkHeading, CountsFromStraightDownCounterClockwise) {
    const struct {
        Point offset;
        int heading;
    } cases[] = {{{1, 0}, 90},  {{-1, 0}, 270}, {{0, 1}, 179},  {{0, -1}, 360},
                 {{2, 1}, 116}, {{2, -1}, 63},  {{-2, 1}, 243}, {{-2, -1}, 296}};
    for (const auto& [offset, heading] : cases) EXPECT_EQ(headingOf(offset), heading) << offset.x << ", " << offset.y;
}

}  // namespace
