// Building the HUD, what of it shows when, and its taps.
#include "game/scene/GameSceneUI.h"

#include "game/furniture/shop/PopupFurnUpgradeDP.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/CleaningController.h"
#include "game/scene/GameScene.h"
#include "game/scene/HudLook.h"
#include "game/scene/IconCatSearch.h"
#include "game/scene/Shorthands.h"
#include "game/scene/UIAuxDecoPointBalloon.h"
#include "game/scene/UIMain.h"
#include "game/scene/WorkExpPanel.h"

using namespace shorthand;

namespace {

constexpr float kExpTooltipTime = 2;
constexpr float kQuietStartTime = 25;  // no quest shows its progress before this
constexpr float kFriendListTop = 200;
constexpr float kTapMargin = 20;

// A number answers within half the margin of its own box. The layout helper's label rectangle is not used here: it
// measures no label and lies at the screen's corner.
bool isOnCounter(const Node* plate, float extraWidth, const Label* number, Point point) {
    Rect area = ZamUtility::getRectInScale(plate, kTapMargin);
    area.width += extraWidth;
    return (plate && area.contains(point)) ||
           (number && ZamUtility::getBoundingBox(number, kTapMargin, kTapMargin).contains(point));
}

}  // namespace

GameSceneUI* GameSceneUI::sInstance = nullptr;

GameSceneUI::GameSceneUI() { sInstance = this; }

GameSceneUI::~GameSceneUI() {
    ZamUtility::removeDownloadCallBack(this);
    if (sInstance == this) sInstance = nullptr;
}

MainMenuControls& GameSceneUI::controls() {
    static auto& none = *new MainMenuControls;
    return m_menu ? m_menu->controls() : none;
}

void GameSceneUI::initLoadingWithScene(GameScene* scene) {
    m_scene = scene;
    showLoadingUI(LoadingType::Start);
}

void GameSceneUI::initWithScene(GameScene* scene) {
    m_scene = scene;
    m_menu = makeRef<UIMain>(scene);
    initTopMenuIcons();
    initIcons();
    addIconsToScene();
    initPlayInfoMenu();

    setWorkExpUI();
    LabelTTFWithPopul();
    updateTopInfo();
    if (controls().gauge_bg_exp) controls().gauge_bg_exp->setCallback(this, &GameSceneUI::toggleExpTooltip);

    showMainUI();
    hideSubUI();
    hidePlayInfoUI();
    schedule(&GameSceneUI::loopCheckTouched);
    runAction(act::sequence({act::delay(kQuietStartTime), act::call([] { player().setm_bTenSecCheck(true); })}));
}

// ---- Passed on to the main menu

void GameSceneUI::initTopMenuIcons() { m_menu->initTopMenuIcons(); }

void GameSceneUI::initIcons() {
    m_menu->initIcons();
    DownloadMysteryBoxIcon();
}

void GameSceneUI::addIconsToScene() { m_menu->addIconsToScene(); }

void GameSceneUI::initPlayInfoMenu() { m_menu->initPlayInfo(); }

void GameSceneUI::tellMenu(void (UIMain::*operation)()) {
    if (m_menu) (m_menu.get()->*operation)();
}

void GameSceneUI::showSubUI() { tellMenu(&UIMain::showSubUI); }
void GameSceneUI::hideSubUI() { tellMenu(&UIMain::hideSubUI); }
void GameSceneUI::hideSubUIAction() { tellMenu(&UIMain::hideSubUIAction); }
void GameSceneUI::hidePlayInfoAction() { tellMenu(&UIMain::hidePlayInfoAction); }
void GameSceneUI::hidePlayInfoUI() { tellMenu(&UIMain::hidePlayInfo); }
void GameSceneUI::addMainMenuTouchDelegate() { tellMenu(&UIMain::addMainMenuTouchDelegate); }
void GameSceneUI::removeMainMenuTouchDelegate() { tellMenu(&UIMain::removeMainMenuTouchDelegate); }
void GameSceneUI::removeTargetTouchDelegate() { tellMenu(&UIMain::removeTargetTouchDelegate); }

void GameSceneUI::showPlayInfoUI(int hint) {
    if (m_menu) m_menu->showPlayInfo(hint);
}

// ---- Visibility

void GameSceneUI::setVisibleAllUI(bool show) {
    if (!m_menu) return;
    show = show && pastTutorial();
    const MainMenuControls& menu = controls();
    hud::setAllShown({menu.btn_menu,     menu.btn_video,     menu.btn_achievement, menu.btn_order, menu.btn_wings,
                      menu.btn_friend,   menu.catEvent,      menu.btn_wall,        menu.miniGame,  menu.giftBox,
                      menu.visitor_icon, menu.btn_shopclass, menu.top_back,        menu.top_frame, menu.icon_pic,
                      menu.icon_gold,    menu.icon_cash,     menu.icon_heart,      m_expLabel,     m_expTitle},
                     show);
    showPlaceButtons(show);
    showOwnCounters(show && !m_scene->isVisiting());
    m_menu->showOffers(show);
    setVisibleAlarmPopupRecentVisitor(show);
    quests().MenuQuestVisible(show);
    SetQuestArrow(show);
    if (!show) hideXPGaugeUI();
    if (m_scene->isVisiting() || !m_scene->getM_isRelocateMode()) setShown(menu.expTouchStrip, false);
    if (m_decoPointBubble) m_decoPointBubble->reset(true, false);
}

void GameSceneUI::showPlaceButtons(bool show) {
    const MainMenuControls& menu = controls();
    setShown(menu.work_back, show && !atHome());
    setShown(menu.btn_baby, show && atHome() && playerLevel() >= unlock_level::kBabies && !m_scene->isVisiting());
    if (show) {
        m_menu->showTravelButton();
    } else {
        setShown(menu.btn_office, false);
        setShown(menu.btn_home, inKnownTutorial() && quests().IsOnTutorial(tutorial::kSalonTaskStarted));
    }
}

void GameSceneUI::showOwnCounters(bool show) {
    const MainMenuControls& menu = controls();
    hud::setAllShown({menu.bg_gold, menu.btn_gold, menu.btn_deco, menu.btn_cash, menu.bg_heart, menu.gauge_bg_exp,
                      menu.gauge_exp, menu.catSearch, m_goldLabel, m_gemLabel, m_heartLabel, m_decoPointLabel},
                     show);
    m_menu->showMysteryBox(show && playerLevel() >= unlock_level::kOffers);
}

void GameSceneUI::showMainUI() {
    if (pastTutorial()) tellMenu(&UIMain::showMainUI);
}

void GameSceneUI::hideMainUI() {
    tellMenu(&UIMain::hideMainUI);
    if (CleaningController* cleaning = m_scene->getCleaningController()) cleaning->view().hideAllCleanUI();
}

// The experience tooltip and the decoration-point balloon open under neighbouring counters and overlap:
// one opening puts the other away.
void GameSceneUI::showXPGageUI() {
    if (m_decoPointBubble) m_decoPointBubble->reset(true, false);
    m_expTooltipShown = true;
    hud::setAllShown({controls().expTooltip, m_expLabel, m_expTitle}, true);
    m_scene->unschedule(&GameScene::TimerTickXP);
    m_scene->schedule(&GameScene::TimerTickXP, kExpTooltipTime);
}

void GameSceneUI::hideXPGaugeUI() {
    m_expTooltipShown = false;
    setShown(controls().expTooltip, false);
}

void GameSceneUI::toggleExpTooltip() {
    playEffect(Sound::Tap);
    m_expTooltipShown ? hideXPGaugeUI() : showXPGageUI();
}

void GameSceneUI::unscheduleAllUI() {
    for (const auto timer : {&GameScene::TimerTickXP, &GameScene::TimerTickUI, &GameScene::TimerTickViralHide})
        m_scene->unschedule(timer);
}

void GameSceneUI::startAction() {
    if (!inTutorial()) tellMenu(&UIMain::slideIn);
}

// ---- Touch

void GameSceneUI::touchEnded(Point point) {
    if (!inPlay() && m_scene->getGamePopupState() != State::Visiting) return;
    if (m_menuPressed && inTutorial()) return;
    m_menuPressed = false;

    if (m_subMenuOpen) {
        hideSubUIAction();
        removeTargetTouchDelegate();
        addMainMenuTouchDelegate();
    } else if (m_friendListShown) {
        if (point.y <= kFriendListTop) return;
        BackToGameFromFriendList(true);
        addMainMenuTouchDelegate();
    } else if (!m_scene->isVisiting() && !inTutorial()) {
        tapCounters(point);
    }
}

void GameSceneUI::tapCounters(Point point) {
    const MainMenuControls& menu = controls();
    if (!menu.btn_gold || !menu.btn_gold->isVisible()) return;
    // The gem plate lies just right of the gold plate, and the widened rectangle would reach over it.
    const bool onGems =
        menu.btn_cash && menu.btn_cash->isVisible() && isOnCounter(menu.btn_cash, kTapMargin, m_gemLabel, point);
    if (onGems || isOnCounter(menu.btn_gold, kTapMargin, m_goldLabel, point)) {
        ZamSendDataUser::callSaveActivityNew(0, 0, 0, true, false);
        m_scene->onStartAddCashGold(onGems ? tCashShop::Gems : tCashShop::Gold);
    } else if (isOnCounter(menu.btn_deco, 0, m_decoPointLabel, point)) {
        setDecoPopPointBalloon();
    }
}

void GameSceneUI::loopCheckTouched(float dt) {
    std::vector<ZamSpriteTouch*> buttons = m_menu->buttonsToPoll();
    if (m_workExp && !atHome()) buttons.push_back(m_workExp->questionButton());
    if (!inPlay()) {
        unselectButtons(buttons);
        return;
    }
    if (const Ref<PopupFurnUpgradeDP> suggestion = m_upgradeSuggestion.get()) suggestion->loopCheckTouched(dt);
    pollButtons(buttons);
}
