/*
 * Measures points and turns transforms: a turn of 90 degrees takes (1, 0) to (0, 1), within
 * rounding, and a turn of 0 skips the trigonometry.
 */
#include "engine/Geometry.h"

#include <cmath>
#include <numbers>

namespace engine {

float Point::length() const { return std::hypot(x, y); }

Transform& Transform::rotate(float degreesCounterClockwise) {
    if (degreesCounterClockwise == 0) return *this;
    const float radians = degreesCounterClockwise * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return *this = *this * Transform{cosine, sine, -sine, cosine};
}

}  // namespace engine
