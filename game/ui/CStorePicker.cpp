/*
 * Builds a picker cell on a box loaded from a script; the name, the marks and the tap area are
 * added to it as needed. The two marks share one path, showMark, which creates a mark the first
 * time it is to be shown and afterwards just switches its visibility.
 */
#include "game/ui/CStorePicker.h"

namespace {

constexpr TextStyle kItemText{14, color::kBrown};
constexpr Point kNewMarkOffset{-3, 12};
constexpr float kLockX = 5;

}  // namespace

CStorePicker::CStorePicker() : m_box(make<UIBase>("UI_Resources/Xml/picker_box.xml")) { addChild(m_box); }

CStorePicker::~CStorePicker() {
    // A mark that was never shown is still null here.
    for (const cZamSprite* mark : {m_newMark, m_lockMark}) {
        if (mark) textureCache().remove(mark->getTexture());
    }
}

void CStorePicker::initDPBox(int index, Point position) {
    logLine("initDPBox x:%f y:%f", position.x, position.y);
    m_index = index;
    setPosition(position);
}

void CStorePicker::SetItemText(const std::string& text) {
    const Size box = m_box->getContentSize();
    addLabel(m_box, text, kItemText, util::convertFromRetinaDisplay(box.width, box.height));
}

void CStorePicker::SetItemLabel(const std::string& text, float fontSize, Color color) {
    if (!m_label) m_label = addLabel(m_box, text, {fontSize, color}, m_box->getContentSize().center());
}

void CStorePicker::SetNewIcon(bool show) {
    showMark(m_newMark, show, "UI_Resources/Image_Album/album_newmark-hd.png",
             m_box->getContentSize().center() + kNewMarkOffset);
}

void CStorePicker::SetLockIcon(bool show, LockPlace place) {
    const float height = m_box->getContentSize().height;
    // Measured from the bottom of the box: with a height of 60 the lock stands at 30 in the
    // middle, or at -20, under the lower edge.
    showMark(m_lockMark, show, "UI_Resources/lock-hd.png",
             {kLockX, place == LockPlace::Middle ? height / 2 : -height / 3});
}

void CStorePicker::showMark(cZamSprite*& mark, bool show, const char* image, Point position) {
    // Hiding a mark that was never made creates nothing. The image and position count at creation
    // alone.
    if (!mark && show) mark = addImage(m_box, image, position);
    setShown(mark, show);
}
