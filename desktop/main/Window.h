// The game's window: the mouse is a finger, the wheel a pinch, and minimising goes to the background.
#pragma once

#include <chrono>
#include <memory>

#include "desktop/script/Finger.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace desktop {

class Window {
public:
    // Throws std::runtime_error when there is no display.
    Window();
    Window(const Window&) = delete;

    // Input, update and drawing, at the director's pace. Closing the window ends the director.
    void frame();

private:
    using Time = std::chrono::steady_clock::time_point;

    void handle(const SDL_Event& event);
    void turnWheel(float notches);
    void setInBackground(bool inBackground);
    float waitForNextFrame();

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    Finger m_mouse;
    Time m_lastFrame = std::chrono::steady_clock::now();
    bool m_inBackground = false;
};

}  // namespace desktop
