/*
 * Covers the map with a picture and, unless told not to, a gauge. The constructor picks the
 * picture and its tip, then starts the gauge's opening animation for the loading type. Two timers
 * run from there: one cycles the caption's dots, the other moves the gauge until it reaches its
 * target. While m_animation holds a value, that value decides what showPercent() draws, so a
 * caller's own percentage takes effect once the animation has stopped.
 */
#include "game/scene/LoadingScreen.h"

#include "game/scene/Gauge.h"
#include "game/scene/Shorthands.h"
#include "game/ui/Widgets.h"

using namespace shorthand;

namespace {

const std::string kFolder = "Intro/phone/";
constexpr const char* kIntroPicture = "Intro_New";
constexpr int kFirstLevelWithTips = 2;

// Two pictures to choose from for each kind of tip.
constexpr std::array<std::array<const char*, 2>, 4> kTipPictures{{{"loading_baby", "loading_baby"},
                                                                  {"loading_pet", "loading_pet"},
                                                                  {"img_loadingtip_f", "img_loadingtip_c"},
                                                                  {"img_loadingtip_g1", "img_loadingtip_g2"}}};
constexpr TextStyle kTipStyle{14, {22, 4, 4}, kAnchorBottom};
constexpr Point kTipPosition{kWindowSize.width / 2, kWindowSize.height / 8.35};

constexpr Point kGaugePosition{204.5, 3};
constexpr TextStyle kCaptionStyle{12, kWhite, kAnchorBottomLeft};
constexpr std::array kCaptions{"載入中.", "載入中..", "載入中..."};
constexpr float kCaptionInterval = 0.24f;
constexpr float kDefaultGaugeInterval = 0.1f;

struct FirstAnimation {
    int to;
    float duration;
    int step;
};
// The row order must follow the values of LoadingType, because the constructor uses the type as an
// index.
constexpr FirstAnimation kFirstAnimations[] = {{10, 1.0f, 2}, {100, 2.0f, 10}, {100, 0.1f, 10}};  // by LoadingType

}  // namespace

std::vector<TipDescData> LoadTipDesc() {
    std::vector<TipDescData> tips;
    if (const SharedTable rows =
            ZamUtility::getListFromXml(format("%s/Plist/TipDesc.plist", PATH_ANDROID_NOS_RESOURCE()))) {
        for (const PlistRow& row : *rows) {
            tips.push_back({ZamUtility::valueForKeyInt("_IndexNum", row), ZamUtility::valueForKeyInt("_type", row),
                            ZamUtility::valueForKey("_Tip", row)});
        }
    }
    return tips;
}

// Filters a copy, so the caller's list stays whole. The emptiness check keeps Random::below() from
// being asked for a number below zero.
TipDescData pickDescription(const std::vector<TipDescData>& tips, int kind) {
    std::vector<TipDescData> fitting = tips;
    std::erase_if(fitting, [kind](const TipDescData& tip) { return tip.kind != kind; });
    return fitting.empty() ? TipDescData{} : fitting[Random::below(std::ssize(fitting))];
}

LoadingScreen::LoadingScreen(LoadingType type, bool withGauge) {
    addPicture(type);
    if (!withGauge) return;
    addGauge();
    showPercent(0);
    const FirstAnimation& first = kFirstAnimations[static_cast<int>(type)];
    animateGauge(0, first.to, first.duration, first.step);
}

void LoadingScreen::addPicture(LoadingType type) {
    // At level 1 the first start shows the intro picture without a tip; from level 2 on it gets a
    // tip like the other types.
    if (type == LoadingType::Start && playerLevel() < kFirstLevelWithTips) {
        addImage(this, kFolder + kIntroPicture, kWindowSize.center());
        return;
    }
    // The one number picks both the row of pictures and the tip's `_type`, so the rows must stay
    // in step with the types in the plist.
    const int kind = Random::below(std::ssize(kTipPictures));
    Sprite* picture = addImage(this, kFolder + kTipPictures[kind][Random::below(2)], kWindowSize.center());
    addLabel(picture, pickDescription(LoadTipDesc(), kind).text, kTipStyle, kTipPosition);
}

void LoadingScreen::addGauge() {
    addImage(this, kFolder + "loading_gauge_bg-hd", kGaugePosition, kAnchorBottomLeft);
    m_gauge = addImage(this, kFolder + "loading_gauge-hd", kGaugePosition, kAnchorBottomLeft);
    m_caption = addLabel(m_gauge, kCaptions.front(), kCaptionStyle, {});
    if (!m_caption) return;
    // The caption is centred once, with its shortest text. Its left edge then stays put while dots
    // are added.
    m_caption->setPosition(m_gauge->getContentSize().center() - m_caption->getContentSize().center() + Point{0, 1});
    schedule(&LoadingScreen::cycleCaption, kCaptionInterval);
}

void LoadingScreen::cycleCaption() { m_caption->setString(kCaptions[++m_captionStep % kCaptions.size()]); }

void LoadingScreen::showPercent(int percent) {
    fillGauge(m_gauge, m_animation ? m_animation->current : percent, loading_gauge::kFull);
}

void LoadingScreen::animateGauge(int from, int to, float duration, int step) {
    if (from >= to) return;
    // A step of at least 1 guarantees that the target is reached.
    m_animation = {from, to, std::max(step, 1)};
    // The interval is the duration's share for one percent. From 0 to 10 in 1 s gives a tick each
    // 0.1 s; with step 2 that makes five ticks.
    schedule(&LoadingScreen::advanceGauge, duration > 0 ? duration / (to - from) : kDefaultGaugeInterval);
}

void LoadingScreen::advanceGauge() {
    // Clamping makes the equality test below come true: 0 to 10 by 3 runs 3, 6, 9, 10.
    m_animation->current = std::min(m_animation->current + m_animation->step, m_animation->target);
    showPercent(m_animation->current);
    if (m_animation->current == m_animation->target) stopGaugeAnimation();
}

void LoadingScreen::stopGaugeAnimation() {
    unschedule(&LoadingScreen::advanceGauge);
    m_animation.reset();
}
