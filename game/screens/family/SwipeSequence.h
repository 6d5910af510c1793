// The twenty finger motions that a game with a baby or a pet asks for, and how far the player has come.
#pragma once

#include "game/core/Engine.h"

/// The directions go counter-clockwise in steps of 45 degrees.
enum class MotionDir { End = -100, Tap = -1, Right, UpRight, Up, UpLeft, Left, DownLeft, Down, DownRight };
using PetMotionDir = MotionDir;

/// The "type" of an interaction row.
enum class SwipePattern { UpAndDown = 1, Sideways = 2, Circle = 3, Taps = 4 };

MotionDir motionBetween(Point from, Point to);

class SwipeSequence {
public:
    static constexpr int kSteps = 20;

    SwipeSequence() = default;
    explicit SwipeSequence(int type) : m_pattern(static_cast<SwipePattern>(type)) {}

    SwipePattern pattern() const { return m_pattern; }
    int step() const { return m_step; }
    bool isComplete() const { return m_step == kSteps; }
    MotionDir expected() const;
    /// Moves on when this is the expected motion, and says so.
    bool accept(MotionDir motion);
    /// Whether a motion that was not accepted is a real mistake. A slanted stroke in a straight pattern is none.
    bool isMiss(MotionDir motion) const;

private:
    SwipePattern m_pattern{};
    int m_step = 0;
};
