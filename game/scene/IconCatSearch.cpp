/*
 * Builds a small bubble whose pictures and two lines of text depend on the state of a cat search.
 * The state picks a row of a table; loading the script makes the controls named in that row, then
 * adds the texts and a help button. While searching, a member's photo becomes the icon. State and
 * member are fixed at construction, so a new state needs a new bubble.
 */
#include "game/scene/IconCatSearch.h"

#include "game/app/photo/UserPhotoManager.h"
#include "game/scene/HudLook.h"

namespace {

struct Look {
    const char* bubble;
    const char* icon;
    const char* firstLine;
    const char* secondLine;
};
// Rows follow the numeric values of tStateIconCatSearch, so their order must match it.
constexpr std::array<Look, 3> kLooks{{
    {"bg_1", "icon_1", "貓咪", "不見了！"},
    {"bg_2", "", "尋找", "貓咪！"},
    {"bg_1", "icon_2", "找到", "貓咪了！"},
}};
constexpr TextStyle kLineStyle{11, color::kBrown, kAnchorBottomLeft};
constexpr PHOTO_SCALE_TYPE kPhotoWidth = 31;

// Null for a value beyond the table, such as 3; callers then add nothing.
const Look* lookOf(tStateIconCatSearch state) {
    const auto index = static_cast<std::size_t>(state);
    return index < kLooks.size() ? &kLooks[index] : nullptr;
}

}  // namespace

void IconCatSearch::initDPBox(Point position) {
    load("UI_Resources/Xml/cat_search_bubble.xml");
    // Comes after load, so that the size used for centring is that of the loaded bubble.
    setPosition(position - getContentSize().center());
}

void IconCatSearch::createControl(UIResource* resource) {
    const Look* look = lookOf(m_state);
    if (look && resource->id == look->bubble) m_bubble = addPlainButton(*resource);
    if (look && resource->id == look->icon) m_icon = addSprite(*resource);
}

bool IconCatSearch::load(const std::string& script) {
    if (!UIBase::load(script)) return false;
    setDPBox();
    if (m_state == tStateIconCatSearch::Searching && !m_memberId.empty()) initIcon();
    return true;
}

void IconCatSearch::setDPBox() {
    const Look* look = lookOf(m_state);
    if (!look) return;
    m_firstLine = addLabel(this, look->firstLine, kLineStyle, {53, 29});
    m_secondLine = addLabel(this, look->secondLine, kLineStyle, {53, 16});
    m_help = cUIButtonAction::createButton(hud::image("main_help_icon-hd.png"));
    m_help->setAnchorPoint(kAnchorBottomLeft);
    m_help->setPosition({128, 0});
    addChild(m_help);
}

void IconCatSearch::initIcon() {
    m_icon = UserPhotoManager::getInstance()->getUserPhoto(m_memberId, kPhotoWidth);
    // Without a photo the bubble simply has no icon.
    if (!m_icon) return;
    m_icon->setAnchorPoint(kAnchorBottomLeft);
    m_icon->setPosition({12.5, 12.5});
    addChild(m_icon);
}

void IconCatSearch::setIsVisibleIcon(bool visible) {
    setShown(m_bubble, visible);
    // The help button isn't in this list and stays as it is.
    hud::setAllShown({m_firstLine, m_secondLine, m_icon}, false);
}
