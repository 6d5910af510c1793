// The application object and the director, which owns the running scene and plays the frames.
#pragma once

#include "engine/Layer.h"

namespace engine {

// Polled first in every frame.
class zamSslInterface {
public:
    virtual ~zamSslInterface() = default;
    virtual void pooling() = 0;
};

// The newest one made is the shared one.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* shared();

    // setUp, then launch.
    bool run();

    virtual bool setUp() = 0;
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual void reloadAllTexturesEnd() = 0;
};

constexpr float kFrameSeconds = 1.0f / 60;

class Director {
public:
    // The window is always kWindowSize at kContentScale, flat and without depth test, whatever sizes come here.
    void openView(Size framePixels, Size designSize);
    bool hasView() const { return m_hasView; }
    Size getWinSize() const { return kWindowSize; }
    float getAnimationInterval() const { return m_interval; }
    void setAnimationInterval(float seconds) { m_interval = seconds; }
    void setPollTarget(zamSslInterface* target) { m_pollTarget = target; }

    // The change happens at the end of the frame: the old scene leaves and is let go, then the new one enters.
    void runWithScene(Scene* scene) { replaceScene(scene); }
    void replaceScene(Scene* scene) { m_nextScene = scene; }
    Scene* getRunningScene() const { return m_scene; }
    // Always on stage, above every scene: for what the platform itself shows.
    Layer& overlay();

    // Paused, frames are drawn but timers and actions stand still; with the animation stopped there are no frames.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    // Asks the platform to end the program.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }
    // Drops the textures and frames that nothing uses.
    void purgeCachedData();

    // The platform's part: `step` once a frame after the touches, and `visit` inside a pass of the renderer.
    void step(float elapsed);
    void visit();

private:
    void changeScene();

    Ref<Scene> m_scene;
    Ref<Scene> m_nextScene;
    Ref<Layer> m_overlay;
    zamSslInterface* m_pollTarget = nullptr;
    float m_interval = kFrameSeconds;
    bool m_hasView = false;
    bool m_paused = false;
    bool m_animating = true;
    bool m_ended = false;
};

Director& director();

}  // namespace engine
