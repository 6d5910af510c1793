#include "game/character/icon/MapPanel.h"

#include "game/scene/GameScene.h"

void standOnMap(Node* panel, Point topLeft) {
    panel->setPosition(topLeft - Point{0, kWindowSize.height});
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->getLayerMap()->addChild(panel, zorder::kMapIcon);
}

ProgressBar* addGauge(Node* panel, const UIResource& resource, ProgressType type) {
    ProgressBar* gauge = uiutil::progressTimerWithResource(&resource);
    if (!gauge) return nullptr;
    gauge->setType(type);
    gauge->setPosition(resource.position + gauge->getContentSize().center());
    panel->addChild(gauge);
    return gauge;
}

Sprite* makeLoopingStrip(const std::string& file) {
    constexpr int kFrames = 12;
    constexpr float kFrameTime = 0.1f;
    const auto frames = SpriteFrame::grid(ZamUtility::initTexture(file), kFrames);
    if (frames.empty()) return nullptr;
    auto* sprite = make<Sprite>(frames.front().get());
    sprite->runAction(act::forever(act::animate(frames, kFrameTime)));
    return sprite;
}
