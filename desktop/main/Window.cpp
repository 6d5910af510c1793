/*
 * Opens the SDL window and runs the game in it: each frame waits for its time, turns the queued
 * events into a finger or a pinch, steps the director and paints the scene. The constructor has to
 * succeed first, since it attaches the SDL renderer to the engine's and opens the audio. Window
 * events set the background flag, and while it is set nothing is painted, though events are still
 * read and the director is still stepped.
 */
#include "desktop/main/Window.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>
#include <thread>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Renderer.h"

namespace desktop {
namespace {

using namespace engine;

constexpr int kWidth = static_cast<int>(kWindowSize.width * kContentScale);
constexpr int kHeight = static_cast<int>(kWindowSize.height * kContentScale);
constexpr float kZoomPerNotch = 1.12f;
// A frame this close to the interval counts as exactly one interval, or timers of 1/60 s would miss every other one.
constexpr float kJitterSeconds = 0.003f;
// After a stall the game moves on by no more than this.
constexpr float kLongestFrameSeconds = 0.25f;

// SDL has already undone the letterboxing.
Point pointAt(int x, int y) { return Point{x, kHeight - y} / kContentScale; }

bool hasDisplay() { return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY"); }

// SDL falls back on this driver when the display does not answer; nobody would ever see that window.
bool isOffScreen() { return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"; }

}  // namespace

Window::Window() {
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Otherwise the click that gives the window the focus would be swallowed and not reach the
    // game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The driver has no name until the video subsystem is up, so isOffScreen may only be asked
    // after a successful init.
    if (hasDisplay() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && !isOffScreen()) {
        m_window = SDL_CreateWindow("Purrloft", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    if (m_window) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!m_renderer)
        throw std::runtime_error("no window can be opened; without a display, use --headless --script FILE");
    // From here on SDL reports the mouse in these units however the window is resized, so pointAt
    // need only flip y and divide by the scale.
    SDL_RenderSetLogicalSize(m_renderer, kWidth, kHeight);
    SDL_StopTextInput();
    renderer().attach(m_renderer);
    audio().open();
}

void Window::frame() {
    const float elapsed = waitForNextFrame();
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    director().step(elapsed);
    if (!m_inBackground) renderer().paintWindow([] { director().visit(); });
}

// Returns the seconds to step by. At an interval of 16.7 ms, waking after 18 ms is 1.3 ms late and
// still counts as 16.7 ms; waking after 400 ms returns 0.25 s.
float Window::waitForNextFrame() {
    using Seconds = std::chrono::duration<float>;
    const float interval = director().getAnimationInterval();
    std::this_thread::sleep_until(m_lastFrame + std::chrono::duration_cast<Time::duration>(Seconds(interval)));
    const Time now = std::chrono::steady_clock::now();
    const float elapsed = Seconds(now - m_lastFrame).count();
    if (elapsed - interval < kJitterSeconds) {
        // Adding the interval, not taking the present time, makes the next wait shorter by this
        // frame's lateness, so small delays do not add up.
        m_lastFrame += std::chrono::duration_cast<Time::duration>(Seconds(interval));
        return interval;
    }
    // After a longer gap the schedule starts afresh, or the missed frames would follow one another
    // without a wait.
    m_lastFrame = now;
    return std::min(elapsed, kLongestFrameSeconds);
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return director().end();
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) m_mouse.press(pointAt(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) m_mouse.lift();
            return;
        case SDL_MOUSEMOTION: return m_mouse.moveTo(pointAt(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return turnWheel(event.wheel.preciseY);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setInBackground(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                setInBackground(false);
            }
            return;
        case SDL_RENDER_DEVICE_RESET:
            textureCache().reloadAll();
            if (Application* application = Application::shared()) application->reloadAllTexturesEnd();
            return;
    }
}

void Window::turnWheel(float notches) {
    // Notches multiply: 2 of them give 1.12 * 1.12, about 1.25, and -1 gives about 0.89.
    if (!m_mouse.isDown() && notches != 0) Pinch(kWindowSize.center()).spreadTo(std::pow(kZoomPerNotch, notches));
}

void Window::setInBackground(bool inBackground) {
    // The old state is compared with the new, so a second event for the same state does not tell
    // the application twice.
    if (std::exchange(m_inBackground, inBackground) == inBackground) return;
    m_mouse.lift();
    Application* application = Application::shared();
    if (application) inBackground ? application->enterBackground() : application->enterForeground();
}

}  // namespace desktop
