/*
 * Fills a list cell with a picture and a text label over it. initDPBox places the cell, loads the
 * picture through loadSprite and swaps the label; a touch on the picture, or onBtnAction, runs
 * onCallFn.
 */
#include "game/app/title/MenuClauseTextDp.h"

namespace {

constexpr float kDrop = 30;
constexpr TextStyle kText{10, kBlack, kAnchorBottomLeft, {}, Align::Left};
constexpr Point kTextPosition{10, 20};
constexpr int kTextZ = 3;

}  // namespace

void MenuClauseTextDp::initDPBox(const std::string* text, Point point) {
    if (!text) return;
    setPosition({point.x, point.y - kDrop});
    loadSprite();
    // A cell filled twice would otherwise show both texts, as loadSprite keeps the old children.
    if (m_label) m_label->removeFromParent();
    m_label = addLabel(this, *text, kText, kTextPosition, kTextZ);
}

void MenuClauseTextDp::loadSprite() {
    if (m_loaded) return;
    m_picture = ZamUtility::initZamSprite("notice_dummy-hd.png", "Intro/Notice/");
    if (m_picture) {
        m_picture->setAnchorPoint(kAnchorBottomLeft);
        addChild(m_picture);
    }
    // Set even when no picture came, so loading isn't tried again until removeSprites.
    m_loaded = true;
}

void MenuClauseTextDp::removeSprites() {
    removeAllChildren();
    // The children are gone, so a kept m_label would dangle in the next initDPBox.
    initVariables();
    m_loaded = false;
}

void MenuClauseTextDp::initVariables() {
    m_picture = m_second = nullptr;
    m_label = nullptr;
    m_first = m_last = 0;
}

bool MenuClauseTextDp::touchEndedWithLocation(Point point) {
    if (!m_picture || !ZamUtility::PtInRectToSpace(m_picture, point)) return false;
    onCallFn();
    return true;
}

void MenuClauseTextDp::onBtnAction(Object*) {
    logLine("");
    onCallFn();
}

void MenuClauseTextDp::setVisible(bool visible) {
    if (m_picture) m_picture->setVisible(visible);
    if (m_second) m_second->setVisible(visible);
}

Size MenuClauseTextDp::getDpContentSize() const { return m_picture ? m_picture->getContentSize() : Size{}; }
