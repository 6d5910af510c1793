/*
 * Shows two logos in turn and then replaces the scene with the one that unpacks the resources.
 * Timers drive it: init shows the first logo and schedules GenerateSpriteIntroCI, which adds the
 * second and schedules HideIntroCI, which leads to onGameStart. At 2.5 seconds a step, that takes
 * about five seconds. Each callback unschedules itself first, since a scheduled call repeats until
 * it is stopped.
 */
#include "game/screens/legacy/small/GameLogoScene.h"

#include "game/app/title/UnzipApkScene.h"
#include "game/data/player/ZamGameData.h"

namespace {

constexpr int kSceneTag = 110;
constexpr int kLogoZ = 415;

const char* folderOf(int kind) {
    switch (kind) {
        case GameLogoScene::kIntroImages: return "Intro/phone/";
        case GameLogoScene::kPhoneImages: return "Image_UI/phone/";
        case GameLogoScene::kVspImages: return "VSP/";
        default: return "";
    }
}

// The texture goes out of the cache first, so that nothing of the logo stays in memory.
template <class NodePointer>
void removeLogo(NodePointer& logo) {
    if (!logo) return;
    if (const Texture* texture = logo->getTexture()) textureCache().remove(texture);
    // The sprite goes after its texture has been asked of it. Passing true also nulls the caller's
    // pointer, so a second call returns at the first check.
    safe_removeFromParentAndCleanup(logo, true);
}

}  // namespace

Scene* GameLogoScene::scene() {
    auto* scene = make<Scene>();
    if (GameLogoScene* layer = node()) scene->addChild(layer, 0, kSceneTag);
    // The logos advance by timers, which do not run while the director is paused.
    director().resume();
    return scene;
}

GameLogoScene* GameLogoScene::node() {
    auto* layer = make<GameLogoScene>();
    return layer->init() ? layer : nullptr;
}

bool GameLogoScene::init() {
    setTouchEnabled(true);
    m_windowSize = kWindowSize;
    m_introLogo = m_portalLogo = nullptr;
    // The game is started anew from here, as from the title.
    ZamGameData::sharedData()->m_bGameInit = false;
    GenerateSpriteVeloraCI();
    return true;
}

Sprite* GameLogoScene::initSpriteWithFileName(const std::string& name, Point point, int kind) {
    Sprite* sprite = Sprite::fromFile(format("%s%s.png", folderOf(kind), name));
    if (sprite) sprite->setPosition(point);
    return sprite;
}

void GameLogoScene::GenerateSpriteVeloraCI() {
    m_portalLogo = initSpriteWithFileName("kakao_1280x720", m_windowSize.center(), kIntroImages);
    if (m_portalLogo) addChild(m_portalLogo, kLogoZ);
    // Scheduled whether or not the picture loaded, so a missing logo leaves a blank moment but
    // does not stop the start.
    schedule(&GameLogoScene::GenerateSpriteIntroCI, kLogoSeconds);
}

// The second logo comes over the first, which stays below it until both go.
void GameLogoScene::GenerateSpriteIntroCI(float) {
    unschedule(&GameLogoScene::GenerateSpriteIntroCI);
    if (!m_introLogo) {
        m_introLogo = initSpriteWithFileName("intro_ci", m_windowSize.center(), kIntroImages);
        // Both logos have the same z, so being added later is what puts this one on top.
        if (m_introLogo) addChild(m_introLogo, kLogoZ);
    }
    schedule(&GameLogoScene::HideIntroCI, kLogoSeconds);
}

void GameLogoScene::HideVeloraCI(float) {
    unschedule(&GameLogoScene::HideVeloraCI);
    onGameStart();
}

void GameLogoScene::HideIntroCI(float) {
    unschedule(&GameLogoScene::HideIntroCI);
    onGameStart();
}

void GameLogoScene::RemoveSpriteVeloraCI() { removeLogo(m_portalLogo); }

void GameLogoScene::RemoveSpriteIntroCI() { removeLogo(m_introLogo); }

void GameLogoScene::onGameStart() {
    RemoveSpriteIntroCI();
    RemoveSpriteVeloraCI();
    director().replaceScene(UnzipApkScene::scene());
}
