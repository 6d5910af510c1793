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
