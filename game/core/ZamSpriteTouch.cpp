/*
 * Turns a touch into a tap on a sprite, and the tap into a callback. ccTouchBegan() records a
 * press inside the touch area, ccTouchEnded() makes it a tap if the finger also lifts inside, and
 * isSelected() consumes the tap through onCallFn(). A plain ZamSpriteTouch keeps the tap until
 * isSelected() is polled, whereas ZamSpriteTouchCallback polls itself as the touch ends. The
 * delegate is registered in onEnter() and removed in onExit().
 */
#include "game/core/ZamSpriteTouch.h"

#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/core/ZamUtility.h"
#include "game/ui/ScrollList.h"

#include <algorithm>

namespace {

constexpr float kLowTouchCorrection = 15;

/// One family of phones reports its touches too low under one Android version.
bool reportsTouchesTooLow() {
    // Worked out on the first call and kept, as the phone's model and version stay the same during
    // a run.
    static const bool affected = [] {
        ZMPManagerAndroid* platform = ZMPManagerAndroid::getInstance();
        const std::string model = platform->getModel();
        return (model == "SHW-M250S" || model == "SHW-M250K" || model == "SHW-M250L") &&
               platform->getAndroidVersion() == "2.3.3";
    }();
    return affected;
}

/// The button of a cell must not be pressed through whatever lies beside its list.
bool isScrolledOutOfView(const Node& node, Point point) {
    for (const Node* parent = node.getParent(); parent; parent = parent->getParent()) {
        // The nearest enclosing list decides; lists further out are not asked.
        if (const auto* list = dynamic_cast<const ScrollList*>(parent)) return !list->getVisibleArea().contains(point);
    }
    return false;
}

}  // namespace

ZamSpriteTouch::~ZamSpriteTouch() { textureCache().remove(getTexture()); }

ZamSpriteTouch* ZamSpriteTouch::zamSpriteTouchWithfile(const std::string& file) {
    auto* sprite = make<ZamSpriteTouch>();
    ZamUtility::initSpriteWithFile(sprite, file);
    return sprite;
}

ZamSpriteTouch* ZamSpriteTouch::zamSpriteTouchWithTexture(Texture* texture, int extra) {
    auto* sprite = make<ZamSpriteTouch>(extra);
    sprite->initWithTexture(texture);
    return sprite;
}

bool ZamSpriteTouch::initWithTexture(Texture* texture) {
    setUnselected();
    return cZamSprite::initWithTexture(texture);
}

bool ZamSpriteTouch::isSelected(const char*) {
    if (m_state != State::Tapped) return false;
    const Ref<ZamSpriteTouch> alive(this);  // the callback may destroy the screen that owns this sprite
    onCallFn();
    return true;
}

void ZamSpriteTouch::onCallFn() {
    // Keeps the sprite alive for the setUnselected() that follows the callback.
    const Ref<ZamSpriteTouch> alive(this);
    setUnselected();  // first, so that a callback which polls again does not see the same tap
    m_callback(this);
    setUnselected();
}

Rect ZamSpriteTouch::rect() const {
    // A custom area counts only when all four values are nonzero; otherwise the content size is
    // used.
    if (m_customRect.x != 0 && m_customRect.y != 0 && m_customRect.width != 0 && m_customRect.height != 0) {
        return m_customRect;
    }
    const float width = std::max(getContentSize().width, m_minTouchSize + m_extraTouchSize.width);
    const float height = std::max(getContentSize().height, m_minTouchSize + m_extraTouchSize.height);
    // Relative to the anchor point, like the converted touch: a width of 80 with an anchor of 0.5
    // runs from -40 to 40.
    return {-width * getAnchorPoint().x, -height * getAnchorPoint().y, width, height};
}

bool ZamSpriteTouch::containsTouchLocation(const Touch& touch) const {
    Point point = convertToNodeSpaceAR(touch.location);
    // Only the local point is corrected; the list check below gets the touch as reported.
    if (isPlayState(ZamUtility::getGamePopupState()) && reportsTouchesTooLow()) point.y += kLowTouchCorrection;
    return rect().contains(point) && !isScrolledOutOfView(*this, touch.location);
}

void ZamSpriteTouch::onEnter() {
    const int priority =
        m_first ? touch_priority::kSharedPopup : touch_priority::button(ZamUtility::getGamePopupState());
    ZamUtility::addTargetedDelegateSafely(this, priority, true);
    cZamSprite::onEnter();
}

void ZamSpriteTouch::onExit() {
    touchDispatcher().removeDelegate(this);
    cZamSprite::onExit();
}

bool ZamSpriteTouch::press(const Touch& touch) {
    // A touch outside also clears a tap that nobody has consumed yet.
    m_state = containsTouchLocation(touch) ? State::Pressed : State::Idle;
    return m_state == State::Pressed;
}

bool ZamSpriteTouch::lift(const Touch& touch) {
    // Both ends of the touch must lie inside, so a finger that slides off before lifting gives no
    // tap.
    m_state = m_state == State::Pressed && containsTouchLocation(touch) ? State::Tapped : State::Idle;
    return m_state == State::Tapped;
}

bool ZamSpriteTouch::ccTouchBegan(const Touch& touch) {
    if (ZamUtility::isNetworkLocked() || !isTouchable()) return false;
    // Under the loading screen the touch is accepted without being tested, and m_state stays as it
    // was.
    return ZamUtility::isLoadingScreenShown() || press(touch);
}

void ZamSpriteTouch::ccTouchEnded(const Touch& touch) {
    if (!ZamUtility::isLoadingScreenShown()) lift(touch);
}

ZamSpriteTouchCallback* ZamSpriteTouchCallback::zamSpriteTouchWithTextureCallback(Texture* texture, Object* target,
                                                                                  Handler handler) {
    auto* sprite = make<ZamSpriteTouchCallback>();
    sprite->initWithTexture(texture);
    sprite->setCallback(target, std::move(handler));
    return sprite;
}

ZamSpriteTouchCallback* ZamSpriteTouchCallback::zamSpriteTouchWithfileCallback(const std::string& file, Object* target,
                                                                               Handler handler) {
    return zamSpriteTouchWithTextureCallback(textureCache().load(file), target, std::move(handler));
}

void ZamSpriteTouchCallback::ccTouchEnded(const Touch& touch) {
    ZamSpriteTouch::ccTouchEnded(touch);
    // Comes after the base call, which sets the tapped state, and stays last, because the callback
    // may release this sprite.
    isSelected();
}
