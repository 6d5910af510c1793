/*
 * Slides up a panel with a friend's name, score and four named tiers, and closes it again after
 * three seconds. The constructor draws everything once and starts the timer that calls
 * BackToGamePlay(). setLableCount() reads the score again from the same record, so that record has
 * to outlive the panel.
 */
#include "game/screens/social/UIFriendPopular.h"

#include "game/net/friends/tFriendInfo.h"

namespace {

// Positions are on the design canvas.
constexpr float kFontSize = 10;
constexpr Point kNamePosition{18, 20};
constexpr Size kNameBox{50, 10};
constexpr Point kScorePosition{115, 110};
constexpr Size kScoreBox{30, 10};
constexpr Color kScoreColor{0, 92, 230};

constexpr struct Tier {
    const char* name;
    Size box;
    float x;
} kTiers[] = {
    {"鄰居", {50, 10}, 150}, {"一般朋友", {50, 10}, 230}, {"好友", {50, 10}, 330}, {"知己好友", {60, 10}, 420}};
constexpr Point kFirstFactor{175, 31};
constexpr float kFactorStep = 104;
constexpr Size kFactorBox{20, 10};
constexpr Size kPanelSize{0, 40};
constexpr float kLifeSeconds = 3;

}  // namespace

UIFriendPopular::UIFriendPopular(tFriendInfo* host, int) : m_host(host) {
    // Nothing else closes it, and while it lies here under this tag no system message can be told from it.
    runAction(act::sequence({act::delay(kLifeSeconds), act::call(this, &UIFriendPopular::BackToGamePlay)}));
    // Without a host the panel stays empty and does not slide in, but the timer started above
    // still closes it.
    if (!host) return;
    createDefaultTTF(host->strSocialNickName, kNameBox, Align::Center, kNamePosition, kFontSize, kWhite);
    m_score =
        createDefaultTTF(IntToStr(host->nViral), kScoreBox, Align::Center, kScorePosition, kFontSize, kScoreColor);
    // The position in kTiers is both the factor and its column: the texts run from "X 0" to "X 3"
    // and start at x 175, 279, 383 and 487.
    for (int factor = 0; const Tier& tier : kTiers) {
        createDefaultTTF(tier.name, tier.box, Align::Center, {tier.x, kScorePosition.y}, kFontSize, kWhite);
        createDefaultTTF(format("X %d", factor), kFactorBox, Align::Left, kFirstFactor + Point(kFactorStep * factor, 0),
                         kFontSize, kWhite);
        ++factor;
    }
    setContentSize(kPanelSize);
    ZamUtility::MoveUiAnimation(this, SlideIn::FromBottom);
}

void UIFriendPopular::setLableCount() {
    // This also covers m_score, which the constructor creates only when there is a host.
    if (!m_host) return;
    logLine(" m_myfriend->nViral %d", m_host->nViral);
    setText(m_score, IntToStr(m_host->nViral));
}

void UIFriendPopular::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    leaveScreen();
}
