/*
 * Steers one game from the theme draw to the release of the customer. start() prepares the
 * controller and its SmainVars, the windows call back to move on, and show() swaps one window for
 * the next. Frames and touches go only to the current window, and only while its popup state is in
 * force. The result window reports a CodyResult, which exitCodyGame() uses to choose the
 * customer's next step.
 */
#include "game/screens/legacy/cody/CmainProccess.h"

#include "game/character/GCharacterManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/scene/GameScene.h"
#include "game/screens/legacy/cody/CgameWindow.h"
#include "game/screens/legacy/cody/CresultWindow.h"
#include "game/screens/legacy/cody/CtitleWindow.h"

namespace {

constexpr AIStep kStepAfterResult{117};

}  // namespace

void CmainProccess::start(int characterIndex, int gender) {
    GameScene* scene = ZamUtility::getGameScenePtr();
    auto* game = make<CmainProccess>();
    scene->addChild(game);
    game->initWithScene(scene);
    // Comes after initWithScene(), which resets m_vars and would wipe the user, and before
    // showTitleWindow(), which draws a theme by gender.
    game->setCharacterInfo(characterIndex, gender);
    game->showTitleWindow();
}

void CmainProccess::UpdateDPGameExp() {
    if (auto* window = ZamUtility::findScreen<CresultWindow>(GAME_POPUP_STATE::CodyGameResult))
        window->UpdateDPGameExp();
}

void CmainProccess::initWithScene(GameScene* scene) {
    init();
    m_scene = scene;
    m_vars = {};
    m_vars.initData();
    schedule(&CmainProccess::updateFrame);
}

void CmainProccess::showTitleWindow() {
    m_result = CodyResult::None;
    // An empty name means that no theme fits, so the game ends before a window has opened.
    if (m_vars.randomizeByTheme(ZamGameData::sharedData()->getM_level()).empty()) return exitCodyGame();
    show(make<CtitleWindow>());
}

void CmainProccess::showGameWindow() { show(make<CgameWindow>()); }

void CmainProccess::showResultWindow() { show(make<CresultWindow>()); }

void CmainProccess::show(CodyWindow* window) {
    // The old window closes to the Play state, so the state of the new one is set only afterwards.
    if (m_window) m_window->BackToGamePlay();
    m_window = window;
    ZamUtility::setGamePopupState(window->state());
    // Hands over the scene and the controller first, since showWindow() already reads vars()
    // through the controller.
    window->initWithScene(m_scene, this);
    window->showWindow();
    showScreen(window, window->state(), zorder::kPanel);
}

void CmainProccess::updateFrame(float elapsed) {
    m_sinceLastFrame += elapsed;
    if (m_sinceLastFrame < CzamCharacter::kTick) return;
    m_sinceLastFrame = 0;
    if (m_window && m_window->isInFront()) m_window->updateFrame();
}

void CmainProccess::touchEndedWithLocation(Point point) {
    if (m_window && m_window->isInFront()) m_window->touchEndedWithLocation(point);
}

void CmainProccess::exitCodyGame() {
    BackToGamePlay();
    // The window closes while the customer is still held and this controller still exists: the
    // result window needs both to pay its rewards.
    if (m_window) m_window->BackToGamePlay();
    m_window.reset();
    if (GCharacter* customer = m_scene->getM_charManager()->getM_character(m_vars.getUser().characterIndex)) {
        customer->setM_state(MoveState::Arrived);
        // The result is still None if the player left before a result window was shown.
        customer->setM_nextAIState(m_result == CodyResult::None ? AIStep::ServiceDone : kStepAfterResult);
        customer->setM_waypointFlag(false);
    }
    leaveScreen();
}
