/*
 * Plays gestures as Began, Moved and Ended touches through the dispatcher, calling nextFrame in
 * between so that the caller can run a frame. A Finger sends nothing unless its state changes,
 * while a Pinch is down for exactly as long as the object lives.
 */
#include "desktop/script/Finger.h"

#include <cmath>

namespace desktop {
namespace {

using namespace engine;

constexpr Point kPinchReach{12, 0};  // from the centre to each finger, at the start
constexpr int kPinchSteps = 10;
constexpr int kFirstPinchFinger = 1;

}  // namespace

void Finger::press(Point point) {
    // A finger still down is ended first, so no second Began follows without an Ended.
    lift();
    m_touch.location = m_touch.previousLocation = point;
    m_down = true;
    touchDispatcher().dispatch(TouchPhase::Began, {m_touch});
}

void Finger::moveTo(Point point) {
    if (!m_down || point == m_touch.location) return;
    m_touch.previousLocation = std::exchange(m_touch.location, point);
    touchDispatcher().dispatch(TouchPhase::Moved, {m_touch});
}

void Finger::lift() {
    if (std::exchange(m_down, false)) touchDispatcher().dispatch(TouchPhase::Ended, {m_touch});
}

Pinch::Pinch(Point center) : m_center(center) { send(TouchPhase::Began, 1); }

// Repeating the last factor makes both positions equal, so lifting adds no movement.
Pinch::~Pinch() { send(TouchPhase::Ended, m_factor); }

void Pinch::spreadTo(float factor) { send(TouchPhase::Moved, factor); }

void Pinch::send(TouchPhase phase, float factor) {
    const Point now = kPinchReach * factor;
    // Going from factor 1 to 1.5, each finger moves from 12 to 18 off the centre.
    const Point before = kPinchReach * std::exchange(m_factor, factor);
    touchDispatcher().dispatch(phase, {{kFirstPinchFinger, m_center - now, m_center - before},
                                       {kFirstPinchFinger + 1, m_center + now, m_center + before}});
}

// With zero steps the loop in drag never runs, nor does its division by steps.
void tap(Point point, const NextFrame& nextFrame) { drag(point, point, 0, nextFrame); }

void drag(Point from, Point to, int steps, const NextFrame& nextFrame) {
    Finger finger;
    finger.press(from);
    nextFrame();
    for (int step = 1; step <= steps; ++step) {
        finger.moveTo(from + (to - from) * (static_cast<float>(step) / steps));
        nextFrame();
    }
    finger.lift();
    nextFrame();
}

void pinch(float factor, const NextFrame& nextFrame) {
    {
        // The inner block ends the pinch before the last nextFrame.
        Pinch fingers(kWindowSize.center());
        for (int step = 1; step <= kPinchSteps; ++step) {
            nextFrame();
            // Equal ratios, not equal distances: for factor 4, step 5 of 10 gives 2.
            fingers.spreadTo(std::pow(factor, static_cast<float>(step) / kPinchSteps));
        }
    }
    nextFrame();
}

}  // namespace desktop
