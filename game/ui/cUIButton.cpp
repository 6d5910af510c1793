/*
 * Builds buttons from a picture and an optional text, and decides when each kind takes a touch and
 * how it shows one. The static creators go through two templates that make the object first and
 * then give it its picture, so a button exists even if the picture fails to load. A touch passes
 * the checks in ccTouchBegan before press() sees it, and lift() in ccTouchEnded tells tabs and
 * switches whether to flip.
 */
#include "game/ui/cUIButton.h"

#include "game/core/ZamUtility.h"
#include "game/ui/PopupManager.h"

namespace {

constexpr float kPressedScale = 1.1f;

/// A system message has to be answerable even while the game waits or loads.
bool isAnsweringSystemMessage() {
    return ZamUtility::getGamePopupState() == GAME_POPUP_STATE::SystemMessage &&
           PopupManager::sharedManager()->isEnableTouch();
}

// Two cases still get through while the loading screen is up: the Universal popup state, and a
// system message that accepts touches.
bool isHiddenByLoadingScreen() {
    return ZamUtility::isLoadingScreenShown() && ZamUtility::getGamePopupState() != GAME_POPUP_STATE::Universal &&
           !isAnsweringSystemMessage();
}

template <class Button>
Button* makeButton(const std::string& image, const std::string& text, float fontSize, Color color) {
    auto* button = make<Button>();
    button->initButton(image, text, fontSize, color);
    return button;
}

/// Tabs and switches stand on their lower-left corner and have no text.
template <class Button>
Button* makeCornerButton(const std::string& image) {
    auto* button = makeButton<Button>(image, {}, cUIButton::kDefaultFontSize, kWhite);
    button->setAnchorPoint(kAnchorBottomLeft);
    return button;
}

}  // namespace

cUIButton* cUIButton::createButton(const std::string& image, const std::string& text, float fontSize, Color color) {
    return makeButton<cUIButton>(image, text, fontSize, color);
}

// Without a picture it stops before the text, so a failed button has no label either.
bool cUIButton::initButton(const std::string& image, const std::string& text, float fontSize, Color color) {
    if (!setBtnSprite(image)) return false;
    if (!text.empty()) setLableString(text, fontSize, color);
    return true;
}

// Builds a new label, so any earlier colour, position or anchor is lost; call setLabelColor and
// setLabelPosition after this.
void cUIButton::setLableString(const std::string& text, float fontSize, Color color) {
    discard(m_label);
    m_label = addLabel(this, text, {fontSize, color}, getContentSize().center());
}

// An existing label keeps its size, colour and place; the defaults apply only when there is none
// yet.
void cUIButton::setLableString(const std::string& text) {
    if (m_label) {
        m_label->setString(text);
    } else {
        setLableString(text, kDefaultFontSize, kWhite);
    }
}

void cUIButton::setLabelColor(Color color) {
    if (m_label) m_label->setColor(color);
}

void cUIButton::setLabelPosition(Point position, Point anchor) {
    if (!m_label) return;
    m_label->setPosition(position);
    m_label->setAnchorPoint(anchor);
}

bool cUIButton::setBtnSprite(const std::string& image) {
    Texture* texture = image.empty() ? nullptr : ZamUtility::initTexture(image);
    return texture && initWithTexture(texture);
}

bool cUIButton::isGameBusy() { return ZamUtility::isNetworkLocked() || ZamUtility::isLoadingScreenShown(); }

cUIButtonAction* cUIButtonAction::createButton(const std::string& image, const std::string& text, float fontSize,
                                               Color color) {
    return makeButton<cUIButtonAction>(image, text, fontSize, color);
}

bool cUIButtonAction::ccTouchBegan(const Touch& touch) {
    if (ZamUtility::isNetworkLocked() && !isAnsweringSystemMessage()) return false;
    // The order matters: press() comes last, so that a refused touch never reaches it.
    if (!isTouchable() || isHiddenByLoadingScreen() || !getTexture() || !press(touch)) return false;
    setScale(kPressedScale);
    return true;
}

void cUIButtonAction::ccTouchEnded(const Touch& touch) {
    if (isHiddenByLoadingScreen()) return;
    lift(touch);
    setScale(1);
}

void cUIButtonAction::ccTouchCancelled(const Touch& touch) {
    cUIButton::ccTouchCancelled(touch);
    setScale(1);
}

cUIButtonTab* cUIButtonTab::createButton(const std::string& image) { return makeCornerButton<cUIButtonTab>(image); }

// The tab starts disabled and refuses touches until setEnable(true).
cUIButtonTab* cUIButtonTab::createButton(const std::string& iconImage, const std::string& tabImage) {
    cUIButtonTab* tab = createButton(tabImage);
    tab->createIcon(iconImage);
    tab->setEnable(false);
    return tab;
}

void cUIButtonTab::createIcon(const std::string& image) { m_icon = ZamUtility::initZamSprite(image); }

// Puts the tab in the state of a tapped one without a touch, and shows it; visibility is what
// marks a tab as chosen.
void cUIButtonTab::selected() {
    m_state = State::Tapped;
    setVisible(true);
}

void cUIButtonTab::unselected() {
    setUnselected();
    setVisible(false);
}

// Tests m_enabled rather than isTouchable(), as the other kinds do, and makes no check of its own
// for visibility: an unselected tab is hidden.
bool cUIButtonTab::ccTouchBegan(const Touch& touch) { return !isGameBusy() && m_enabled && press(touch); }

void cUIButtonTab::ccTouchEnded(const Touch& touch) {
    if (lift(touch)) setVisible(!isVisible());
}

cUIButtonToggle* cUIButtonToggle::createButton(bool on, const std::string& knobImage, const std::string& trackImage) {
    auto* toggle = makeCornerButton<cUIButtonToggle>(trackImage);
    toggle->createToggle(on, knobImage);
    return toggle;
}

// The knob must exist before setOn, which places it.
void cUIButtonToggle::createToggle(bool on, const std::string& knobImage) {
    m_knob = addImage(this, knobImage, {0, getContentSize().height / 2}, kAnchorLeft);
    setOn(on);
}

// The knob is anchored at its left edge and moves by its own width: one 20 wide covers 0 to 20
// when off and 20 to 40 when on.
void cUIButtonToggle::setOn(bool on) {
    m_on = on;
    if (m_knob) m_knob->setPositionX(on ? m_knob->getContentSize().width : 0);
}

bool cUIButtonToggle::ccTouchBegan(const Touch& touch) { return !isGameBusy() && isTouchable() && press(touch); }

void cUIButtonToggle::ccTouchEnded(const Touch& touch) {
    if (lift(touch)) setOn(!m_on);
}
