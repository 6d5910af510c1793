#include "game/screens/quest/UIArrowAni.h"

#include <algorithm>

namespace {

constexpr const char* kFolder = "UI_Resources/Image_Tutorial/";
constexpr Point kFingerPosition{50, 15};
constexpr Point kCaptionPosition{25, 62.5};
constexpr float kSmallCaption = 1.8f, kLargeCaption = 2;
constexpr float kPulseSeconds = 0.2f;
// From the screen's edge: a window that reaches that edge draws its outline in the last few points, and the caption
// stays clear of it.
constexpr float kCaptionMargin = 6;

void attach(Node* parent, Node* part, Point position) {
    if (!parent || !part) return;
    part->setAnchorPoint(kAnchorCenter);
    part->setPosition(position);
    parent->addChild(part);
}

// Where the caption goes on the circle so that, at its largest, it stays inside the window: over a control at the
// window's edge it would be cut off.
Point captionPlace(const Node& circle, const Node& caption) {
    const Point centre = circle.getPosition() - circle.getAnchorInPoints() + kCaptionPosition;
    const Size half = caption.getContentSize() * (kLargeCaption / 2);
    const float reachX = half.width + kCaptionMargin, reachY = half.height + kCaptionMargin;
    const Point inside{std::clamp(centre.x, reachX, kWindowSize.width - reachX),
                       std::clamp(centre.y, reachY, kWindowSize.height - reachY)};
    return kCaptionPosition + (inside - centre);
}

// The finger points at the circle from its lower right; over a control at the window's right edge it would be cut off
// there, so it points from the lower left instead, mirrored.
void placeFinger(const Node& circle, Node& finger) {
    const float circleLeft = circle.getPosition().x - circle.getAnchorInPoints().x;
    const bool mirrored = circleLeft + kFingerPosition.x + finger.getContentSize().width / 2 > kWindowSize.width;
    finger.setScaleX(mirrored ? -1 : 1);
    finger.setPosition(mirrored ? Point{circle.getContentSize().width - kFingerPosition.x, kFingerPosition.y}
                                : kFingerPosition);
}

}  // namespace

UIArrowAni::UIArrowAni()
    : m_circle(ZamUtility::initZamSprite("img_tutorial_circle", kFolder)),
      m_caption(ZamUtility::initZamSprite("text_tutorial_touch", kFolder)),
      m_finger(ZamUtility::initZamSprite("icon_tutorial_finger", kFolder)) {
    if (m_circle) m_circle->setName("tutorial_pointer");
}

void UIArrowAni::AddSprite() {
    attach(this, m_circle, {});
    attach(m_circle, m_finger, kFingerPosition);
    attach(m_circle, m_caption, kCaptionPosition);
}

void UIArrowAni::setMoveAni(tUiMove direction, Point target, Point offset) {
    if (direction != tUiMove::TouchCircle) return;
    if (m_circle) m_circle->setPosition(target + offset);
    if (m_circle && m_finger) placeFinger(*m_circle, *m_finger);
    if (!m_caption) return;
    if (m_circle) m_caption->setPosition(captionPlace(*m_circle, *m_caption));
    m_caption->runAction(act::forever(
        act::sequence({act::scaleTo(kPulseSeconds, kSmallCaption), act::scaleTo(kPulseSeconds, kLargeCaption)})));
}

void UIArrowAni::stopAni() {
    if (m_caption) m_caption->stopAllActions();
}

void UIArrowAni::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    discard(m_caption);
    discard(m_finger);
    discard(m_circle);
}
