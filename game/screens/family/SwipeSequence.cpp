/*
 * Maps a stroke to one of eight directions and compares it with the motion that the pattern and
 * step call for. A type outside the four patterns expects End, which no stroke or tap yields.
 */
#include "game/screens/family/SwipeSequence.h"

#include <cmath>
#include <numbers>

using enum MotionDir;

constexpr int kDirections = 8;

MotionDir motionBetween(Point from, Point to) {
    constexpr double kSector = 2 * std::numbers::pi / kDirections;
    const long sector = std::lround(std::atan2(to.y - from.y, to.x - from.x) / kSector);
    // Rounding gives -4 to 4, and the shift brings that to 0 to 7: straight down is -90 degrees,
    // sector -2, so 6, Down.
    return static_cast<MotionDir>((sector + kDirections) % kDirections);
}

MotionDir SwipeSequence::expected() const {
    if (isComplete()) return End;
    const bool isEven = m_step % 2 == 0;
    switch (m_pattern) {
        case SwipePattern::UpAndDown: return isEven ? Up : Down;
        case SwipePattern::Sideways: return isEven ? Right : Left;
        // Runs clockwise: step 0 is DownRight, step 1 Down, step 7 Right, and step 8 DownRight
        // again.
        case SwipePattern::Circle: return static_cast<MotionDir>(static_cast<int>(DownRight) - m_step % kDirections);
        case SwipePattern::Taps: return Tap;
    }
    return End;
}

bool SwipeSequence::accept(MotionDir motion) {
    if (motion != expected()) return false;
    ++m_step;
    return true;
}

bool SwipeSequence::isMiss(MotionDir motion) const {
    switch (m_pattern) {
        case SwipePattern::UpAndDown: return motion == Right || motion == Left || motion == Tap;
        case SwipePattern::Sideways: return motion == Up || motion == Down || motion == Tap;
        case SwipePattern::Circle:
        case SwipePattern::Taps: return true;
    }
    return false;
}
