/*
 * Plays the program frame by frame. `step` polls the target, hands over loaded textures, runs
 * actions and then timers, drains the autorelease pool and lastly swaps in a waiting scene;
 * `visit` draws the scene, then the overlay above it.
 */
#include "engine/Director.h"

#include "engine/ActionRunner.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

Application* g_application = nullptr;

}  // namespace

Application::Application() { g_application = this; }

Application::~Application() {
    // An older application destroyed after a newer one was made leaves the newer one shared.
    if (g_application == this) g_application = nullptr;
}

Application* Application::shared() { return g_application; }

bool Application::run() { return setUp() && launch(); }

void Director::openView(Size framePixels, Size designSize) {
    logLine("view %.0f x %.0f, design size %.0f x %.0f", framePixels.width, framePixels.height, designSize.width,
            designSize.height);
    m_hasView = true;
    Label::prepareFonts();
}

Layer& Director::overlay() {
    if (!m_overlay) {
        m_overlay = makeRef<Layer>();
        m_overlay->onEnter();
    }
    return *m_overlay;
}

void Director::purgeCachedData() {
    spriteFrameCache().removeUnused();
    textureCache().removeUnused();
}

void Director::step(float elapsed) {
    if (!m_animating || m_ended) return;
    if (m_pollTarget) m_pollTarget->pooling();
    if (!m_paused) {
        textureCache().deliverLoaded();
        actionRunner().tick(elapsed);
        scheduler().tick(elapsed);
    }
    drainAutoreleasePool();
    // Done outside the pause check, so a paused game still changes scenes.
    if (m_nextScene) changeScene();
}

void Director::changeScene() {
    // Taken before the old scene's onExit, so a scene asked for during onExit or onEnter waits for
    // the next `step`.
    Ref<Scene> next = std::move(m_nextScene);
    if (m_scene) {
        m_scene->onExit();
        m_scene->cleanup();
        m_scene.reset();
        drainAutoreleasePool();
    }
    m_scene = std::move(next);
    m_scene->onEnter();
    drainAutoreleasePool();
}

void Director::visit() {
    if (m_scene) m_scene->visit();
    if (m_overlay) m_overlay->visit();
}

Director& director() {
    static auto& instance = *new Director;
    return instance;
}

}  // namespace engine
