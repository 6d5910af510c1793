/*
 * Opens a help panel over the current screen and provides the pulsing button for it. The button
 * creates the panel, which notes the popup state it was opened over and turns that into two
 * control ids. While the layout loads, those ids decide which of its sprites are created.
 * Confirming closes the panel back to the noted state.
 */
#include "game/scene/UIAuxHelp.h"

#include "game/data/notice/CatEventDataManager.h"
#include "game/furniture/shop/UIDecoShop.h"
#include "game/scene/HudLook.h"
#include "game/scene/Shorthands.h"
#include "game/screens/staff/UIEmployees.h"

using namespace shorthand;

namespace {

constexpr Point kGapFromTitle{7.5, 0};
constexpr float kHelpButtonY = 323.5;
constexpr float kPulseTime = 1;
constexpr float kPulseScale = 0.8f;

// For "pet" this gives the ids "pet" and "pet_title".
std::vector<std::string> page(const std::string& name) { return {name, name + "_title"}; }

// Under the DecoShop state the page depends on which shop screen is found, with the furniture shop
// tried first. No match gives an empty list and so a panel without a page.
std::vector<std::string> furniturePage() {
    if (const auto* shop = ZamUtility::findScreen<UIDecoShop>(State::DecoShop)) {
        return page(shop->getShopState() == eDCSP_STATE::Shop ? "deco" : "spfc");
    }
    if (ZamUtility::findScreen<Node>(State::PetShop)) return page("pet");
    return ZamUtility::findScreen<Node>(State::LifeShop) ? page("life") : std::vector<std::string>();
}

// The ids of the picture and the title that explain a screen.
std::vector<std::string> pageFor(GAME_POPUP_STATE state) {
    switch (state) {
        case State::Employees: {
            const auto* screen = ZamUtility::findScreen<UIEmployees>(state);
            // The album's page also serves when the screen is not found.
            return page(screen && screen->getType() == UIEmployees_TYPE::Own ? "emp_my" : "emp_store");
        }
        case State::DecoShop: return furniturePage();
        case State::PetShop: return page("pet");
        case State::LifeShop: return page("life");
        case State::CollectionSet: return page("collectionset");
        case State::CatEvent: {
            const int running = CatEventDataManager::getInstance()->get_iEventNumber();
            // An event other than these two gets the page of the cats.
            const int event =
                running == cat_event::kChristmas || running == cat_event::kMonkeys ? running : cat_event::kCats;
            return {format("event_%d", event), format("eve_title_%d", event)};
        }
        default: return {};
    }
}

}  // namespace

// The state must be read before the body replaces it. m_pages is built from m_openedOver, so
// m_openedOver has to stay declared first in the class.
UIAuxHelp::UIAuxHelp() : m_openedOver(ZamUtility::getGamePopupState()), m_pages(pageFor(m_openedOver)) {
    playEffect(Sound::Tap);
    ZamUtility::setGamePopupState(State::SystemMessage);
    loadCentered("UI_Resources/Xml/help.xml");
}

void UIAuxHelp::createControl(UIResource* resource) {
    // The layout's ids for other screens match nothing in m_pages and are skipped.
    if (std::ranges::count(m_pages, resource->id) > 0) addSprite(*resource);
    if (resource->id != "btn_yes") return;
    m_confirm = addButton(*resource, "確 認", {14, color::kCaramel}, &UIAuxHelp::onBtnYes);
    ZamUtility::addTargetedDelegateSafely(m_confirm, touch_priority::kPanel, true);
}

void UIAuxHelp::loopCheckTouched(float) { pollButtons({m_confirm}); }

void UIAuxHelp::onBtnYes() {
    playEffect(Sound::Close);
    closeTo(m_openedOver);
}

UIAuxHelpBtn::UIAuxHelpBtn(const Sprite* title) { initButton(title); }

void UIAuxHelpBtn::initButton(const Sprite* title) {
    // Without a button polling does not start either, which matters because loopCheckTouched()
    // uses m_button unchecked.
    if (inTutorial() || !title) return;
    m_button = cUIButtonAction::createButton(hud::kQuestionImage);
    m_button->setName("btn_help");
    m_button->setAnchorPoint(kAnchorBottomLeft);
    m_button->setPosition(Point{title->boundingBox().right(), kHelpButtonY} + kGapFromTitle);
    m_button->setCallback(this, &UIAuxHelpBtn::onBtnHelp);
    // With the anchor in the middle, the pulse below shrinks the button towards its centre and not
    // towards a corner.
    ZamUtility::setCenterAnchorPoint(m_button);
    m_button->runAction(
        act::forever(act::sequence({act::scaleTo(kPulseTime, kPulseScale), act::scaleTo(kPulseTime, 1)})));
    addChild(m_button);
    startPolling();
}

void UIAuxHelpBtn::loopCheckTouched(float) {
    const bool screenIsOnTop =
        isOneOf(ZamUtility::getGamePopupState(),
                {State::Employees, State::DecoShop, State::PetShop, State::LifeShop, State::CollectionSet});
    // When another popup covers the screen, the button is released so that it does not stay
    // pressed.
    screenIsOnTop ? void(m_button->isSelected()) : m_button->setUnselected();
}

void UIAuxHelpBtn::onBtnHelp() {
    Node* screen = getParent();
    auto* help = make<UIAuxHelp>();
    ZamUtility::setPopupAnimation(help);
    // The panel joins the button's parent, with a z order raised by the number of the screen's
    // children so that it lies in front.
    screen->addChild(help, screen->getZOrder() + std::ssize(screen->getChildren()) + getZOrder() + zorder::kIcon);
}
