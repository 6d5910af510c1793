/*
 * Puts a label with the opening level on each balloon of the layout. A balloon's index picks both
 * its entry in the level table and its slot in m_balloons, so the layout's numbering and the
 * table's order must agree.
 */
#include "game/screens/legacy/small/UIMenuBalloon.h"

#include "game/data/level/SubMenuCapData.h"

namespace {

constexpr TextStyle kLevelText{9, color::kWalnut, kAnchorBottomLeft};
constexpr Point kLevelPosition{8, 20};

// Shop, employees, licences, material shop, cash shop, training.
constexpr int SubMenuCapData::*kLevels[UIMenuBalloon::kBalloons] = {
    &SubMenuCapData::shop,     &SubMenuCapData::employee, &SubMenuCapData::license,
    &SubMenuCapData::mtrlshop, &SubMenuCapData::cash,     &SubMenuCapData::training};

}  // namespace

UIMenuBalloon::UIMenuBalloon() {
    takePanelTouches();
    load("UI_Resources/balloon.xml");
    startPolling();
}

int UIMenuBalloon::unlockLevel(int balloon) {
    // Looked up on the first call only; the reference is kept for the rest of the run, so the
    // instance must stay alive.
    static const SubMenuCapData& levels = *SubMenuCapData::getInstance();
    // Balloon 2 reads the license member; 6 or -1 gives 0.
    return balloon >= 0 && balloon < kBalloons ? levels.*kLevels[balloon] : 0;
}

void UIMenuBalloon::createControl(UIResource* resource) {
    UIBase::createControl(resource);
    const int balloon = resource->indexIn("bl%d");
    if (balloon < 0 || balloon >= kBalloons) return;
    cZamSprite* sprite = uiutil::SpriteZamWithResource(resource);
    if (!sprite) return;
    addLabel(sprite, format("LV.%d 이상", unlockLevel(balloon)), kLevelText, kLevelPosition);
    addChild(sprite);
    m_balloons[balloon] = sprite;
}

void UIMenuBalloon::BackToGamePlay() {
    UIBase::BackToGamePlay();
    stopPolling();
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::Play);
}
