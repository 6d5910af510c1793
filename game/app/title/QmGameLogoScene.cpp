/*
 * Puts the logos on the screen and moves on to the unpacking scene after a second and a half, or
 * sooner on a touch. Both ways run through leave, so the scene is replaced in one place.
 */
#include "game/app/title/QmGameLogoScene.h"

#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/app/title/UnzipApkScene.h"

namespace {

constexpr float kLogoSeconds = 1.5f;
constexpr const char* kInstallTrackedKey = "EEAFINIT";

}  // namespace

Scene* QmGameLogoScene::scene() {
    auto* scene = make<Scene>();
    scene->addChild(make<QmGameLogoScene>());
    return scene;
}

QmGameLogoScene::QmGameLogoScene() {
    // The stored flag limits this call to the first launch, for as long as the settings are kept.
    if (!settings().getBool(kInstallTrackedKey)) {
        ZMPManagerAndroid::getInstance()->eeafAdInit();
        settings().setBool(kInstallTrackedKey, true);
    }
    for (const auto& [file, opacity] : {std::pair("tovrik_ci-hd.png", kOpaque), std::pair("intro_ci-hd.png", 0)}) {
        Sprite* logo = Sprite::fromFile(file);
        if (!logo) continue;
        logo->setPosition(kWindowSize.center());
        logo->setOpacity(opacity);
        addChild(logo);
    }
    setTouchEnabled(true);
    schedule(&QmGameLogoScene::leave, kLogoSeconds);
}

void QmGameLogoScene::ccTouchesBegan(const Touches& touches) {
    // Without an interval the timer fires on the next frame instead of after the full delay.
    if (touches.size() == 1) schedule(&QmGameLogoScene::leave);
}

void QmGameLogoScene::leave() {
    // A scheduled call repeats until it is removed, and a second run would replace the scene
    // again.
    unschedule(&QmGameLogoScene::leave);
    director().replaceScene(UnzipApkScene::scene());
}
