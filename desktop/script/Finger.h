// Fingers on the screen, and the gestures made of them. All travel through the touch dispatcher.
#pragma once

#include <functional>

#include "engine/Touch.h"

namespace desktop {

class Finger {
public:
    explicit Finger(int id = 0) { m_touch.id = id; }

    bool isDown() const { return m_down; }
    void press(engine::Point point);
    void moveTo(engine::Point point);
    void lift();

private:
    engine::Touch m_touch;
    bool m_down = false;
};

// Two fingers that spread or close about a point.
class Pinch {
public:
    explicit Pinch(engine::Point center);
    Pinch(const Pinch&) = delete;
    ~Pinch();

    // The distance between the fingers becomes `factor` times what it was at the start.
    void spreadTo(float factor);

private:
    void send(engine::TouchPhase phase, float factor);

    engine::Point m_center;
    float m_factor = 1;
};

// Whole gestures; `nextFrame` is called after each event.
using NextFrame = std::function<void()>;
void tap(engine::Point point, const NextFrame& nextFrame);
void drag(engine::Point from, engine::Point to, int steps, const NextFrame& nextFrame);
void pinch(float factor, const NextFrame& nextFrame);

}  // namespace desktop
