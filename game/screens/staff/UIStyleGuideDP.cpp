/*
 * Draws one licence of a set as an icon in a box, with a bubble that gives its name and a hint.
 * initDPBox looks the licence up and loads the layout, createControl keeps the box and the bubble,
 * and the two init methods then fill them. Touches are tested against the box, and showBubble
 * opens the bubble until a timer closes it. While no licence at all is in service, the cell shows
 * a question mark and its bubble stays shut.
 */
#include "game/screens/staff/UIStyleGuideDP.h"

#include "game/data/licence/LicenseManager.h"
#include "game/data/licence/LicenseSetManager.h"
#include "game/screens/staff/ZGameData.h"

namespace {
constexpr float kIconScale = 0.8f;
constexpr Color kOutOfService{112, 112, 112};
constexpr TextStyle kNameText{.size = 8, .color = {237, 101, 19}, .box = {150, 15}, .align = Align::Left};
constexpr TextStyle kHintText{.size = 7, .color = {77, 76, 73}, .box = {150, 18}, .align = Align::Left};
constexpr Point kNamePosition{90, 27};
constexpr Point kHintPosition{90, 12};
constexpr float kBubbleSeconds = 2;

// Icon, bubble and touch all ask this, so that a cell with a question mark has no text to show and
// does not react when a touch begins.
bool hasLicensesInService() { return !ZGameData::getServiceStyleList().empty(); }
}  // namespace

// The set must not be null and the index must lie within its list. The licence is looked up before
// loadSprite, which chooses icon and text by it.
void UIStyleGuideDP::initDPBox(const LicenseSetData* set, Point position, int index) {
    m_license = LicenseManager::getInstance()->getItemByID(set->License.at(index));
    setPosition(position);
    takePanelTouches();
    loadSprite();
}

void UIStyleGuideDP::loadSprite() {
    if (!beginLoading() || !load("UI_Resources/stylebook_guide.xml")) return;
    initIconLicense();
    initBubble();
}

void UIStyleGuideDP::createControl(UIResource* resource) {
    if (resource->id == "box_1") m_box = addSprite(*resource);
    if (resource->id == "bubble_1") m_bubble = addSprite(*resource, zorder::kLabel);
}

void UIStyleGuideDP::initIconLicense() {
    if (!m_box) return;
    const Point middle = m_box->getContentSize().center();
    // A licence that was not found looks the same as an empty service list. A known licence that
    // is merely not on the list still gets its own icon, tinted grey.
    if (!m_license || !hasLicensesInService()) {
        addImage(m_box, "UI_Resources/question", middle);
        return;
    }
    const bool inService = std::ranges::count(ZGameData::getServiceStyleList(), m_license) > 0;
    // The flag is captured by value, so the callback does not depend on this method's locals if
    // the picture comes in later.
    m_box->addChild(make<DownloadedIcon>("/UI_Resources/Icon_License", format("Icon_%s", m_license->ImageName), middle,
                                         [inService](Sprite& icon) {
                                             icon.setScale(kIconScale);
                                             icon.setColor(inService ? kWhite : kOutOfService);
                                         }));
}

void UIStyleGuideDP::initBubble() {
    // Comes before the early return, so the bubble starts hidden even when it gets no text.
    hideBubble();
    if (!m_license || !hasLicensesInService()) return;
    addLabel(m_bubble, m_license->Name, kNameText, kNamePosition);
    addLabel(m_bubble, "세트를 맞추어 일시키기를 하면\n스타일보너스를 받아요", kHintText, kHintPosition);
}

void UIStyleGuideDP::showBubble() {
    setShown(m_bubble, hasLicensesInService());
    schedule(&UIStyleGuideDP::hideBubble, kBubbleSeconds);
}

void UIStyleGuideDP::hideBubble(float) {
    // Stops the timer that showBubble started, so that one showing ends in one hiding. The
    // scheduler passes the elapsed time, which is not used.
    unschedule(&UIStyleGuideDP::hideBubble);
    setShown(m_bubble, false);
}

bool UIStyleGuideDP::ccTouchBegan(const Touch& touch) {
    if (!m_touchBlocked && hasLicensesInService()) fireIfInside(m_box, touch.location);
    // The touch is left unclaimed even when it hit the box.
    return false;
}

// Static, so it needs no cell. It takes the system message off the game layer, if there is one,
// and goes back to the style guide only if that was the state before.
void UIStyleGuideDP::onSelectYes() {
    if (Node* gameLayer = ZamUtility::getGameLayer()) gameLayer->removeChildByTag(GAME_POPUP_STATE::SystemMessage);
    if (ZamUtility::getGameOldPopupState() == GAME_POPUP_STATE::StyleGuide)
        ZamUtility::setGamePopupState(GAME_POPUP_STATE::StyleGuide);
}
