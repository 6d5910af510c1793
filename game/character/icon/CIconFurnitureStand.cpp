/*
 * Shows the time left and the reward earned so far over a selling stand, and a reward button once
 * the time is up. The stand itself holds the remaining time, and this icon counts it down each
 * second and rewrites the labels from it. Tapping the stand toggles the icon, which hides again
 * after a few seconds but stays in the manager's list until it is removed. Whether time is left
 * decides both the parts shown and the offset from the stand.
 */
#include "game/character/icon/CIconFurnitureStand.h"

#include <algorithm>

#include "game/character/balloon/BalloonLayout.h"
#include "game/character/icon/MapPanel.h"
#include "game/furniture/CFurnitureStand.h"
#include "game/net/requests/ZamSendDataItem.h"
#include "game/scene/GameScene.h"

namespace {
constexpr TextStyle kTimeText{8, color::kWalnut};
constexpr TextStyle kRewardText{8, {140, 39, 63}};
constexpr Point kTimePosition{42, 23};
constexpr Point kRewardPosition{47, 13};
constexpr Point kOffsetWhileSelling{-42, 30};
constexpr Point kOffsetWhenSoldOut{-38, 19};
constexpr float kShowSeconds = 5;
}  // namespace

CIconFurnitureStand::CIconFurnitureStand(CFurnitureStand* stand) : m_stand(stand) {
    load("UI_Resources/bubble_sell.xml");
    m_timeLabel = addLabel(m_bubble, {}, kTimeText, kTimePosition);
    // A stand without a reward value gets no reward label.
    if (stand->m_rewardValue > 0) m_rewardLabel = addLabel(m_bubble, {}, kRewardText, kRewardPosition);
    writeLabels();
    showParts(hasTimeLeft(), !hasTimeLeft());
    takePanelTouches();
    startPolling();
    schedule(&CIconFurnitureStand::updateLeftTime, 1);
}

CIconFurnitureStand::~CIconFurnitureStand() = default;

void CIconFurnitureStand::createControl(UIResource* resource) {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    if (resource->id == "img_bubble") m_bubble = addPlainButton(*resource, &CIconFurnitureStand::onTouchBalloon);
    if (resource->id == "img_gold") m_gold = addSprite(*resource);
    // The reward button is not made during a visit, so a visitor cannot claim from the stand.
    // Having no scene counts as not visiting.
    if (resource->id == "img_reward" && !(scene && scene->isVisiting())) {
        m_reward = addPlainButton(*resource, &CIconFurnitureStand::onTouchRewardGold);
    }
}

CFurnitureStand* CIconFurnitureStand::getStand() const { return m_stand; }

bool CIconFurnitureStand::hasTimeLeft() const { return m_stand && m_stand->getTimeForDB() > 0; }

void CIconFurnitureStand::loopCheckTouched(float) { pollButtons({m_bubble, m_reward}); }

void CIconFurnitureStand::updateLeftTime(float) {
    // Stops the count at zero. The step from 1 to 0 still rewrites the labels, so the last time
    // shown is zero.
    if (!m_timeLabel || !hasTimeLeft()) return;
    m_stand->setTimeForDB(m_stand->getTimeForDB() - 1);
    writeLabels();
}

void CIconFurnitureStand::writeLabels() {
    const auto [hours, minutes, seconds] = m_stand->getFormattedLeftTime();
    setText(m_timeLabel, format("剩餘時間 %2d:%2d:%2d", hours, minutes, seconds));
    const long long total = m_stand->m_rewardValue;
    // The reward grows as the time runs down. With a value of 200, a reward time of 3600 and 900
    // seconds left, 25 percent is left and the label reads 150 / 200. Integer division drops
    // fractions of a percent, and the lower bound of 1 avoids dividing by zero.
    const long long percentLeft = 100 * m_stand->getTimeForDB() / std::max<std::int64_t>(m_stand->m_rewardTime, 1);
    setText(m_rewardLabel, format("%qi / %qi", total * (100 - percentLeft) / 100, total));
}

void CIconFurnitureStand::showParts(bool bubble, bool reward) {
    setShown(m_bubble, bubble);
    setShown(m_gold, bubble);
    setShown(m_reward, reward);
}

void CIconFurnitureStand::placeAt(Point standPosition) {
    BalloonLayout::getInstance()->placePanel(
        this, standPosition + (hasTimeLeft() ? kOffsetWhileSelling : kOffsetWhenSoldOut));
}

void CIconFurnitureStand::showIconFurnitureStand() {
    setVisible(true);
    // Chosen anew each time, because the stand may have sold out since the icon was last shown.
    showParts(hasTimeLeft(), !hasTimeLeft());
    schedule(&CIconFurnitureStand::hideIconFurnitureStand, kShowSeconds);
}

void CIconFurnitureStand::hideIconFurnitureStand(float) {
    // Makes the timer fire once. It also cancels a pending hide when the player closes the icon
    // early, so that it cannot cut short the next showing.
    unschedule(&CIconFurnitureStand::hideIconFurnitureStand);
    setVisible(false);
    showParts(false, false);
}

void CIconFurnitureStand::changeVisiblility(Point standPosition) {
    // Placed before the toggle, since the offset depends on whether the stand is still selling.
    placeAt(standPosition);
    isVisible() ? hideIconFurnitureStand() : showIconFurnitureStand();
}

void CIconFurnitureStand::BackToGamePlay() { CIconFurnitureStandMng::sharedMng()->removeIconFurnitureStand(this); }

void CIconFurnitureStand::onTouchRewardGold() {
    BackToGamePlay();
    if (m_stand) ZamSendDataItem::callResetCabinet(m_stand->getKeyForDB());
}

void CIconFurnitureStandMng::createIconFurnitureStand(CFurnitureStand* stand, Point point) {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!stand || !scene) return;
    m_icons.push_back(makeRef<CIconFurnitureStand>(stand));
    // Placed through the layout before it joins the map layer, so it is not added at a default
    // position.
    m_icons.back()->placeAt(point);
    scene->getLayerMap()->addChild(m_icons.back(), zorder::kBalloon);
    rankButtonsWithTheMap(m_icons.back());
}

// Compares stands by address and returns the first match, or null if the stand has no icon.
CIconFurnitureStand* CIconFurnitureStandMng::getIconWithTargetFurniture(const CFurnitureStand* stand) const {
    const auto icon = std::ranges::find(m_icons, stand, &CIconFurnitureStand::getStand);
    return icon == m_icons.end() ? nullptr : icon->get();
}

void CIconFurnitureStandMng::removeIconFurnitureStand(const CFurnitureStand* stand) {
    if (CIconFurnitureStand* icon = getIconWithTargetFurniture(stand)) remove(icon);
}
