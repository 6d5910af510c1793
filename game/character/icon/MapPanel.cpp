/*
 * Places a panel on the map layer, ranks its buttons for touches and builds its gauges.
 */
#include "game/character/icon/MapPanel.h"

#include "game/character/balloon/BalloonLayout.h"
#include "game/scene/GameScene.h"

void standOnMap(Node* panel, Point topLeft) {
    // The position is that of the lower left corner, one window height below the controls: with a
    // window 640 high, (300, 900) becomes (300, 260).
    panel->setPosition(topLeft - Point{0, kWindowSize.height});
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->getLayerMap()->addChild(panel, zorder::kMapIcon);
    // Must follow setPosition(), whose result is passed on here.
    BalloonLayout::getInstance()->placePanel(panel, panel->getPosition());
    rankButtonsWithTheMap(panel);
}

void rankButtonsWithTheMap(Node* panel) {
    for (Node* child : panel->getChildren()) {
        if (auto* button = dynamic_cast<ZamSpriteTouch*>(child)) {
            // Gives -1, the button priority of the Play state. Only direct children are reached,
            // not buttons nested deeper.
            touchDispatcher().setPriority(button, touch_priority::button(GAME_POPUP_STATE::Play));
        }
    }
}

ProgressBar* addGauge(Node* panel, const UIResource& resource, ProgressType type) {
    ProgressBar* gauge = uiutil::progressTimerWithResource(&resource);
    if (!gauge) return nullptr;
    gauge->setType(type);
    gauge->setPosition(resource.position + gauge->getContentSize().center());
    panel->addChild(gauge);
    return gauge;
}
