/*
 * Builds a button, two bubbles and a round gauge, and gives one tap two outcomes: a ready bonus is
 * claimed, otherwise the count bubble is switched on or off. The ready flag lives in ZamGameData
 * and is read by both the tap and the gauge. initVariable has to run first, because it creates the
 * children that the show and hide methods work on. The box is separate: makeAndShowBonusBox
 * creates it on demand and a claim takes it away.
 */
#include "game/furniture/deco/DecoPopBonusUI.h"

#include "engine/Particles.h"
#include "engine/ProgressBar.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/requests/ZamSendDataPoppoint.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneTouch.h"
#include "game/ui/Widgets.h"
#include "game/ui/cUIButton.h"

namespace {

constexpr const char* kFolder = "UI_Resources/Image_UI_Popularity/";

constexpr Point kButtonPosition{430, 243};
constexpr Point kGaugePosition{452.5, 266};
constexpr Point kBubblePosition{331, 245};
constexpr Point kIconPosition{440.5, 254};
constexpr Point kTalkShift{-7, -2};
constexpr TextStyle kTalkText{9, {101, 70, 35}, kAnchorCenter, {102, 52}};
constexpr float kCountSeconds = 2;
constexpr float kFull = 100;

constexpr float kBoxStepSeconds = 0.2f;
constexpr float kBoxGrowth = 2;
constexpr Point kSparklesOffset{70, 90};
// The older place, the window's middle, hid the clerk who stands there until the reward was claimed; the box
// stands under the bonus gauge that claims it.
constexpr Point kBoxPosition = kGaugePosition - Point{0, 56};
constexpr int kSparklesZ = 10;

Sprite* picture(const char* name, Point position) {
    Sprite* sprite = ZamUtility::makeSprite(name, kFolder, position, kAnchorBottomLeft);
    return sprite;
}

bool isBonusFull() { return ZamGameData::sharedData()->m_bPopBonusReady; }

void resetDrag() {
    if (GameScene* scene = ZamUtility::getGameScenePtr(); scene && scene->getM_isGameSceneTouch())
        scene->getM_isGameSceneTouch()->resetRelocateModeValue();
}

}  // namespace

DecoPopBonusUI::~DecoPopBonusUI() { unschedule(&DecoPopBonusUI::loopCheckTouched); }

bool DecoPopBonusUI::initVariable(DecoPop* owner) {
    m_owner = owner;
    setTouchEnabled(true);
    m_bonusButton = cUIButton::createButton(std::string(kFolder) + "decogage_back.png", {}, 12, kWhite);
    m_bonusButton->setAnchorPoint(kAnchorBottomLeft);
    m_bonusButton->setPosition(kButtonPosition);
    m_bonusButton->setCallback(this, &DecoPopBonusUI::onBonusBox);
    addChild(m_bonusButton);
    // The loop runs over the addresses of the two fields, so each new sprite lands in its own
    // member. Both bubbles share one picture and one place.
    for (Sprite** bubble : {&m_talkBubble, &m_countBubble}) {
        *bubble = picture("bubble_info", kBubblePosition);
        if (*bubble) addChild(*bubble);
    }
    LabelTTFWithDecoPopTalk();
    hideDecoBonusTalk();
    setShown(m_countBubble, false);

    // This sprite only lends its texture to the progress bar and is not added as a child, so the
    // Ref member is what keeps it alive.
    m_gaugeSprite = ZamUtility::makeSprite("decogage", kFolder, kGaugePosition, kAnchorCenter);
    if (m_gaugeSprite) {
        m_gaugeTimer = make<ProgressBar>(m_gaugeSprite->getTexture(), ProgressType::RadialClockwise);
        m_gaugeTimer->setPosition(kGaugePosition);
        addChild(m_gaugeTimer);
    }
    m_decoIcon = picture("deco", kIconPosition);
    if (m_decoIcon) addChild(m_decoIcon);
    schedule(&DecoPopBonusUI::loopCheckTouched);
    return true;
}

void DecoPopBonusUI::loopCheckTouched(float) {
    if (m_bonusButton) m_bonusButton->isSelected();
}

void DecoPopBonusUI::onBonusBox() {
    if (isBonusFull()) {
        // Cleared before the request goes out, so that a further tap falls through to the count
        // instead of claiming again.
        ZamGameData::sharedData()->m_bPopBonusReady = false;
        ZamSendDataPoppoint::callRewardPopDeco();
        if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->setBonusPaid(true);
        hideDecoBonusTalk();
        // The box has been opened.
        removeBonusBox();
        resetDrag();
        playEffect(Sound::Tap);
        return;
    }
    if (m_isCountShown)
        hideDecoBonusCount();
    else
        showDecoBonusCount();
    resetDrag();
}

void DecoPopBonusUI::LabelTTFWithDecoPopTalk() {
    if (!m_talkBubble) return;
    // The label is a child of the bubble and is placed in the bubble's own coordinates: in a
    // bubble of 120 by 60 it would sit at (60, 30) + (-7, -2) = (53, 28).
    m_talkLabel = addLabel(m_talkBubble, "點選即可獲得\n人氣度獎勵！", kTalkText,
                           m_talkBubble->getContentSize().center() + kTalkShift);
}

void DecoPopBonusUI::showDecoBonusTalk() {
    setShown(m_talkBubble, true);
    setShown(m_talkLabel, true);
}

void DecoPopBonusUI::hideDecoBonusTalk() {
    setShown(m_talkBubble, false);
    setShown(m_talkLabel, false);
}

void DecoPopBonusUI::showDecoBonusCount() {
    m_isCountShown = true;
    LabelTTFWithDecoPopCount();
    setShown(m_countBubble, true);
    schedule(&DecoPopBonusUI::hideDecoBonusCount, kCountSeconds);
}

void DecoPopBonusUI::hideDecoBonusCount(float) {
    m_isCountShown = false;
    setShown(m_countBubble, false);
    // Stops the timer whether it fired or a tap came first. A timer left running from an earlier
    // showing would close a later one too soon.
    unschedule(&DecoPopBonusUI::hideDecoBonusCount);
}

void DecoPopBonusUI::setProgressBarGauge() {
    if (m_gaugeTimer) m_gaugeTimer->setPercentage(getPercentageOfBonus());
    // Has to come second: when the bonus is ready, it overwrites the computed percentage with 100.
    setProgressBarToMaxGauge();
}

void DecoPopBonusUI::setProgressBarToMaxGauge() {
    if (m_gaugeTimer && isBonusFull()) m_gaugeTimer->setPercentage(kFull);
}

void DecoPopBonusUI::makeAndShowBonusBox() {
    removeBonusBox();
    m_bonusBox = ZamUtility::makeSprite("decopop", kFolder, kBoxPosition, kAnchorCenter);
    if (!m_bonusBox) return;
    addChild(m_bonusBox);
    playEffect(Sound::Tap);
    // Both steps scale relative to the current size, so growing by 2 and then by 1 / 2 ends at the
    // starting size after 0.4 seconds.
    m_bonusBox->runAction(
        act::sequence({act::scaleBy(kBoxStepSeconds, kBoxGrowth), act::scaleBy(kBoxStepSeconds, 1 / kBoxGrowth)}));
    if (Particles* sparkles = ZamUtility::particleWithFile("Particles/DecoPop.plist")) {
        sparkles->setAutoRemoveOnFinish(true);
        const Point at = m_bonusBox->getPosition();
        // Given in the box's coordinates, as the sparkles are its child: with the box at (452.5,
        // 210) this gives (70 + 226.25, 90 + 105) = (296.25, 195).
        sparkles->setPosition({kSparklesOffset.x + at.x / 2, kSparklesOffset.y + at.y / 2});
        m_bonusBox->addChild(sparkles, kSparklesZ);
    }
}

void DecoPopBonusUI::removeBonusBox() {
    if (!m_bonusBox) return;
    m_bonusBox->removeFromParent();
    // The pointer does not own the box, so it must not outlast the removal. Null also makes a
    // repeated call return at once.
    m_bonusBox = nullptr;
}
