/*
 * Keeps the player at the terms until both boxes are ticked, then stores the agreement and hands
 * over to the title scene. A box has no state of its own: the visibility of its mark is the tick,
 * which moveItem flips and isTicked reads. Both ways out, an agreement stored earlier and one
 * given now, go through finish, which stops the polling and removes the window.
 */
#include "game/app/title/MenuSceneClause.h"

#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/app/title/MenuClauseTextDp.h"
#include "game/app/title/MenuScene.h"
#include "game/ui/VerticalLists.h"

namespace {

constexpr const char* kAgreedKey = "UI_Agree";
constexpr int kMarkTouchSize = 30;

constexpr Size kListSize{200, 150};
constexpr Point kListPosition{10, 15};
constexpr Point kListVisitPosition{0, 70};
constexpr int kListZ = 2100;

MobileZamImplAndroid* core() { return ZMPManagerAndroid::getInstance()->velora(); }
MenuScene* title() { return ZMPManagerAndroid::getInstance()->getMenuScene(); }

}  // namespace

// With a stored agreement no layout is loaded, so both marks stay null and the platform's page is
// not opened.
MenuSceneClause::MenuSceneClause() {
    logLine("------------------------11111111-------------------");
    m_agreed = settings().getBool(kAgreedKey, false);
    if (!m_agreed) {
        load("UI_Resources/Xml/termsui.xml");
        setPositionCenter();
        if (core()) core()->showAgreeMent();
    }
    // Polling starts in either case, because the first poll is what closes a window whose terms
    // were already accepted. The constructor can't do that itself: the node has no parent to be
    // removed from yet.
    startPolling();
}

MenuSceneClause::~MenuSceneClause() {
    removeAllChildren();
    removeNamedSprites();
    removeNonameSprites();
}

void MenuSceneClause::onEnter() {
    UIBase::onEnter();
    ZamUtility::addTargetedDelegateSafely(this, touch_priority::kPanel, true);
}

void MenuSceneClause::onExit() {
    touchDispatcher().removeDelegate(this);
    UIBase::onExit();
}

void MenuSceneClause::createControl(UIResource* resource) {
    for (const char* id : {"btn_right", "btn_left"}) {
        if (resource->id != id) continue;
        cUIButtonAction* mark = createSpriteButtonAction(id);
        if (!mark) return;
        ZamUtility::setCenterAnchorPoint(mark);
        mark->setMinTouchSize(kMarkTouchSize);
        mark->setCallback(this, &MenuSceneClause::moveItem);
        // An unticked box is an empty one: its mark hides, and still takes the tap.
        mark->setForceTouch();
        mark->setVisible(false);
        (resource->id == "btn_right" ? m_rightMark : m_leftMark) = mark;
    }
}

void MenuSceneClause::loopCheckTouched(float) {
    if (m_agreed) return finish();
    if (m_rightMark && !m_rightMark->isSelected() && m_leftMark) m_leftMark->isSelected();
}

bool MenuSceneClause::isTicked(bool right) const {
    const cUIButtonAction* mark = right ? m_rightMark : m_leftMark;
    return mark && mark->isVisible();
}

void MenuSceneClause::moveItem(Object* sender) {
    for (cUIButtonAction* mark : {m_rightMark, m_leftMark})
        if (mark && sender == mark) mark->setVisible(!mark->isVisible());
    // Ticking the right box alone ends here, since the left mark is still hidden. Ticking the left
    // one next passes both tests and stores the agreement.
    if (!isTicked(true) || !isTicked(false)) return;
    settings().setBool(kAgreedKey, true);
    settings().flush();
    if (core()) core()->HideAgreeMent();
    finish();
}

void MenuSceneClause::finish() {
    // Removal from the parent may drop the last other reference, so this one keeps the object
    // alive until the function returns.
    const Ref<MenuSceneClause> self = this;
    stopPolling();
    removeFromParent();
    if (MenuScene* scene = title()) scene->showUiforVSP(eMENU_KAKAO_LOGIN_READY);
}

void MenuSceneClause::onBtnX() {
    logLine("BackToGamePlay Call");
    BackToGamePlay();
}

void MenuSceneClause::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    stopPolling();
    // With both pointers cleared, isTicked answers false for either side and moveItem matches no
    // sender.
    m_rightMark = m_leftMark = nullptr;
}

void MenuSceneClause::InitPickerView(bool) {
    m_list = make<cUITextScroll>(static_cast<int>(kListSize.width), static_cast<int>(kListSize.height));
    m_list->initScroll(4, 1, 49, 1, 0);
    m_list->setPosition(kListPosition);
    m_list->SetVisitPosition(kListVisitPosition.x, kListVisitPosition.y);
    addChild(m_list, kListZ);
    auto* cell = make<MenuClauseTextDp>();
    const std::string text = "asf\naddan\ndna\n";
    cell->initDPBox(&text, {});
    cell->setTag(0);
    // The cell is neither mark, so a tap on it flips nothing and only runs the test for two ticks.
    cell->setCommand(this, &MenuSceneClause::moveItem);
    m_list->addItem(cell);
    m_list->setItem(0);
}
