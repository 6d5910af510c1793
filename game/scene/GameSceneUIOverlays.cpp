// What hangs off the HUD: the friend lists, the quest arrow, bubbles, the spinner and the loading screen.
#include "game/core/cZamIcon.h"
#include "game/data/shop/BoxListDataManager.h"
#include "game/furniture/shop/PopupFurnUpgradeDP.h"
#include "game/net/friends/cFriendManager.h"
#include "game/scene/CleaningController.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/IconCatSearch.h"
#include "game/scene/LoadingScreen.h"
#include "game/scene/Screens.h"
#include "game/scene/Shorthands.h"
#include "game/scene/UIAuxDecoPointBalloon.h"
#include "game/scene/UIMain.h"
#include "game/screens/quest/UIQuestArrow.h"
#include "game/screens/social/AlarmPopupVisitor.h"
#include "game/screens/social/KakaoLink.h"
#include "game/screens/social/UIFriendList.h"
#include "game/screens/social/UIFriendQuick.h"
#include "game/ui/PopupManager.h"

using namespace shorthand;

namespace {

constexpr const char* kPhotoRewardOfferedKey = "MY_PHOTO_SAVE";

// The friend list hides the HUD while the popup state stays that of play, and the cleaning counter goes with the HUD.
void cleaningCounterFollows(GameScene& scene) {
    if (CleaningController* cleaning = scene.getCleaningController()) cleaning->view().followHud();
}
constexpr const char* kMysteryBoxFolder = "/Mysterybox";

constexpr int kBubbleZ = 7;
constexpr int kLoadingZ = 503;
constexpr float kSpinnerScale = 2;
constexpr Point kSuggestionOffset{170, -50};
constexpr float kSuggestionTime = 8;

// A visit to a friend's map counts as well as normal play.
bool isOnTheMap() { return inPlay() || ZamUtility::getGamePopupState() == State::Visiting; }

}  // namespace

// ---- Friends

void GameSceneUI::onBtnFriend() {
    if (!isOnTheMap() || m_menuPressed) return;
    playEffect(Sound::Open);
    if (m_friendListShown) {
        BackToGameFromFriendList(true);
        return;
    }
    showFriendList();
    // showFriendList clears the flag again if the list could not open. The main menu then keeps
    // its touches, so the flag is read afresh here.
    if (m_friendListShown) removeMainMenuTouchDelegate();
}

void GameSceneUI::showFriendList() {
    setVisibleAllUI(false);
    if (m_scene->isVisiting()) hideFriendListQuick();
    m_friendListShown = true;
    // When the screen is refused, closing the list undoes the steps above: the flag is cleared,
    // the HUD returns and the popup state goes back to play.
    if (isOnTheMap() && !tryShowScreen(make<UIFriendList>(), State::FriendList, zorder::kPanel))
        BackToGameFromFriendList(true);
    cleaningCounterFollows(*m_scene);
}

void GameSceneUI::BackToGameFromFriendList(bool restoreState) {
    closeFriendList(restoreState);
    offerPhotoReward();
}

void GameSceneUI::closeFriendList(bool restoreState) {
    m_friendListShown = false;
    // Brings back the strip that showFriendList removed for a visit.
    if (m_scene->isVisiting()) showFriendListQuick();
    // The Ref keeps the list alive through both calls, even if the first already takes it out of
    // the scene.
    if (const Ref<UIFriendList> list = m_scene->childByTag<UIFriendList>(tag::kFriendList)) {
        list->BackToGamePlay();
        list->removeFromParent();
    }
    // The popup state is read here before the next step may change it to Play.
    if (m_scene->getGamePopupState() != State::Visiting) showMainUI();
    // A caller that passes false keeps the popup state as it stands, for instance because it sets
    // its own. During a visit it is not set to Play in either case.
    if (restoreState && !m_scene->isVisiting()) m_scene->setGamePopupState(State::Play);
    cleaningCounterFollows(*m_scene);
}

// It is offered once per device, so it counts as offered only once it has shown; until then each closing of the
// friend list offers it again.
void GameSceneUI::offerPhotoReward() {
    if (!player().get_bCanGetPhotoReward() || settings().getBool(kPhotoRewardOfferedKey)) return;
    if (!m_scene->openRewardPhoto()) return;
    settings().setBool(kPhotoRewardOfferedKey, true);
    settings().flush();
}

// The strip belongs to the scene and m_friendQuick is weak, so once the strip has gone the pointer
// reads null and a new one is made.
void GameSceneUI::showFriendListQuick() {
    if (m_friendQuick) {
        m_friendQuick->ShowFriendQuick();
        m_friendQuick->Move_DPList();
        return;
    }
    m_friendQuick = make<UIFriendQuick>();
    ZamUtility::MoveUiAnimation(m_friendQuick, SlideIn::FromBottom);
    m_scene->addChild(m_friendQuick, zorder::kPanel, tag::kFriendQuickStrip);
}

void GameSceneUI::hideFriendListQuick() { discard(m_friendQuick); }

void GameSceneUI::setFriendQuickDir(int direction) {
    if (m_friendQuick) m_friendQuick->setDirection(direction);
}

void GameSceneUI::SetAlarmPopupRecentVisitor() {
    // One alarm at a time, and none when the list of visitors is empty.
    if (m_visitorAlarm || cFriendManager::GetInstance()->recentVisitors().empty()) return;
    m_visitorAlarm = make<AlarmPopupVisitor>();
    addChild(m_visitorAlarm);
}

void GameSceneUI::RemoveAlarmPopupRecentVisitor() { discard(m_visitorAlarm); }

void GameSceneUI::setVisibleAlarmPopupRecentVisitor(bool visible) { setShown(m_visitorAlarm, visible); }

// ---- Quest arrow

void GameSceneUI::showQuestArrow() {
    if (!pastTutorial()) return;
    // hideQuestArrow keeps the node, so a later show reuses it instead of adding a second one.
    if (m_questArrow) {
        m_questArrow->ShowQuestArrow();
        return;
    }
    m_questArrow = make<UIQuestArrow>();
    m_scene->addChild(m_questArrow, zorder::kPanel, tag::kQuestPageControl);
}

void GameSceneUI::hideQuestArrow() {
    if (m_questArrow) m_questArrow->HideQuestArrow();
}

void GameSceneUI::SetQuestArrow(bool visible) {
    if (m_questArrow) m_questArrow->VisibleQuestArrow(visible);
}

// ---- Suggestions and bubbles

void GameSceneUI::setDecoPopPointBalloon() {
    if (inKnownTutorial()) return;
    hideXPGaugeUI();
    // A bubble that is still up is reset, so repeated gains of points do not stack bubbles.
    if (m_decoPointBubble) {
        m_decoPointBubble->reset(false, true);
        return;
    }
    m_decoPointBubble = make<UIAuxDecoPointBalloon>(true);
    m_scene->addChild(m_decoPointBubble, kBubbleZ);
}

void GameSceneUI::SetPopupUpgradeCompose(int furniture) {
    // While one suggestion is up, further ones are dropped, even for a different piece.
    if (m_upgradeSuggestion) return;
    m_upgradeSuggestion = make<PopupFurnUpgradeDP>(furniture);
    // The piece's number is captured by value because the button may be pressed long after this
    // call has returned.
    m_upgradeSuggestion->setCommand(this, [this, furniture] { onUpgradeComposeAction(furniture); });
    ZamUtility::setPopupAnimation(m_upgradeSuggestion, kSuggestionOffset);
    addChild(m_upgradeSuggestion);
    schedule(&GameSceneUI::RemovePopupUpgradeCompose, kSuggestionTime);
}

// The number arrives by value, so it stays valid even if discarding the popup also frees the
// command that led here.
void GameSceneUI::onUpgradeComposeAction(int furniture) {
    RemovePopupUpgradeCompose();
    m_scene->onStartSpecialFC(furniture);
}

void GameSceneUI::RemovePopupUpgradeCompose(float) {
    // Makes the timer fire once, and also stops it when the suggestion goes early. Otherwise a new
    // suggestion opened 5 s into the old one's time would vanish after 3 s.
    unschedule(&GameSceneUI::RemovePopupUpgradeCompose);
    discard(m_upgradeSuggestion);
}

void GameSceneUI::setMonthlyBubbleLabel(MonthlyCardState state) {
    if (m_menu) m_menu->setMonthlyCardState(state);
}

// Empty when the menu is not built or there is no box to show; DownloadMysteryBoxIcon then does
// nothing.
std::string GameSceneUI::mysteryBoxIconFile() const {
    const BoxListData* box = m_menu ? BoxListDataManager::getInstance()->getBoxIconString() : nullptr;
    return box ? format("%s.png", box->smallImage) : std::string();
}

void GameSceneUI::DownloadMysteryBoxIcon() {
    const std::string file = mysteryBoxIconFile();
    const auto arrived = weakCall(this, &GameSceneUI::finishDownloadMysteryBoxIcon);
    // The same callback serves both paths: it is handed over for a file that has yet to arrive,
    // and run directly when the file is already there.
    if (!file.empty() && ZamUtility::isExistResourceFile(kMysteryBoxFolder, file, false, this, arrived, true))
        arrived();
}

void GameSceneUI::finishDownloadMysteryBoxIcon() {
    if (cUIButton* button = controls().mysteryBox)
        button->setBtnSprite(ZamUtility::getResourceFilePath(kMysteryBoxFolder, mysteryBoxIconFile()));
}

void GameSceneUI::showNetworkSpinner() {
    // Calls are not counted: however often the spinner was asked for, a single hideNetworkSpinner
    // removes it.
    if (m_spinner) return;
    auto* spinner = make<cZamIcon>();
    spinner->initLoadingAni(m_scene->getContentSize().center());
    if (Sprite* wheel = spinner->getIcon()) wheel->setScale(kSpinnerScale);
    m_scene->addChild(spinner, zorder::kIcon);
    m_spinner = spinner;
}

void GameSceneUI::hideNetworkSpinner() { discard(m_spinner); }

// ---- Loading screen

void GameSceneUI::showLoadingUI(LoadingType type) {
    // An earlier screen is discarded directly, not through RemoveSpritesLoading, which would
    // report loading as finished and slide the controls in.
    discard(m_loading);
    // m_loading is weak, so this Ref holds the screen until the scene has taken it as a child.
    const Ref<LoadingScreen> screen = makeRef<LoadingScreen>(type);
    m_scene->addChild(screen, kLoadingZ);
    m_loading = screen;
    m_loadingFinished = false;
}

void GameSceneUI::hideLoadingUI(bool) {
    // With no screen up the closing steps are skipped, so a repeated call does not show the
    // notices or slide the controls in again.
    if (m_loading) RemoveSpritesLoading();
}

void GameSceneUI::stopLoadingForGood() {
    hideLoadingUI();
    // This screen is not stored in m_loading, so isLoadingShown stays false and the gauge calls
    // pass it by.
    m_scene->addChild(make<LoadingScreen>(LoadingType::Start, LoadingScreen::kPictureOnly), kLoadingZ);
}

void GameSceneUI::RemoveSpritesLoading() {
    // The screen and the flag are settled first, so whatever runs below already finds loading
    // over.
    discard(m_loading);
    m_loadingFinished = true;
    if (!m_scene->isVisiting()) showPendingNotices();
    KakaoLink::getInstance()->check();
    KakaoLink::getInstance()->setReady(true);
    startAction();
}

void GameSceneUI::showPendingNotices() {
    EventNotice& notice = m_scene->eventNotice();
    // shown is set only when a notice is pending, because the exchange is not reached otherwise. A
    // notice that becomes pending later can therefore still appear, once.
    if (notice.pending && !std::exchange(notice.shown, true)) m_scene->showEventSystemAlert();
    if (!m_eventNoticeClosed && player().m_eventNoticeNum != 0) showSystemPopup(SystemPopup::EventNotice);
}

void GameSceneUI::UpdateLoadingGauge(int percent) {
    if (m_loading) m_loading->showPercent(percent);
}

void GameSceneUI::setAniLoadingGauge(int from, int to, float duration, int step) {
    if (m_loading) m_loading->animateGauge(from, to, duration, step);
}

void GameSceneUI::initAniLoadingGauge() {
    if (m_loading) m_loading->stopGaugeAnimation();
}

void GameSceneUI::setLoadingGauge(int percent) {
    // The animation has to stop first, or its next step could overwrite the value set here.
    initAniLoadingGauge();
    UpdateLoadingGauge(percent);
}
