#include "game/character/behaviour/WalkHeading.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kRight = 90, kLeft = 270;
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

// Further than the slope worked out below and the float arctangent each lie from the true slope, together.
constexpr double kClearOfWholeDegree = 1e-3;

// In degrees, for a ratio from 0 to 1, within a ten-thousandth of the float arctangent's error: below tan 15° the
// series of the arctangent to its fifth term (off by less than its sixth, t^11/11 < 5e-8), above it the same series
// after the turn by 30° that atan t = 30° + atan((t√3 - 1) / (t + √3)) gives.
double arctangentDegrees(double ratio) {
    constexpr double kTan15 = 2 - std::numbers::sqrt3;
    double turned = 0, t = ratio;
    if (t > kTan15) {
        turned = std::numbers::pi / 6;
        t = (t * std::numbers::sqrt3 - 1) / (t + std::numbers::sqrt3);
    }
    const double square = t * t;
    const double series = t * (1 - square * (1.0 / 3 - square * (1.0 / 5 - square * (1.0 / 7 - square / 9))));
    return (turned + series) * kDegreesPerRadian;
}

// Of a step along a row or a column, whose arctangent is exact: 0 across, and the float nearest a right angle down.
const int kAlongRow[2] = {headingByArctangent({-1, 0}), headingByArctangent({1, 0})};     // by rightwards
const int kAlongColumn[2] = {headingByArctangent({0, -1}), headingByArctangent({0, 1})};  // by downwards on the map

}  // namespace

int headingByArctangent(Point offset) {
    const double slope = std::atan2(std::abs(offset.y), std::abs(offset.x)) * 180 / std::numbers::pi;
    const double rise = offset.y > 0 ? slope : -slope;
    return static_cast<int>(offset.x > 0 ? kRight + rise : kLeft - rise);
}

int headingOf(Point offset) {
    const double across = std::abs(offset.x), down = std::abs(offset.y);
    if (down == 0) return kAlongRow[offset.x > 0];
    if (across == 0) return kAlongColumn[offset.y > 0];
    const double slope = down <= across ? arctangentDegrees(down / across) : kRight - arctangentDegrees(across / down);
    const double whole = std::floor(slope);
    if (slope - whole < kClearOfWholeDegree || whole + 1 - slope < kClearOfWholeDegree)
        return headingByArctangent(offset);
    // The slope lies inside (whole, whole + 1), and so does the float arctangent's: the heading, as a whole degree.
    const int degrees = static_cast<int>(whole);
    if (offset.x > 0) return offset.y > 0 ? static_cast<int>(kRight) + degrees : static_cast<int>(kRight) - 1 - degrees;
    return offset.y > 0 ? static_cast<int>(kLeft) - 1 - degrees : static_cast<int>(kLeft) + degrees;
}
