/*
 * Keeps the system's windows on a stack, together with the popup state that has to come back after
 * them. A push onto an empty stack saves the current and the previous popup state and then
 * switches to SystemMessage. Message windows are built here, while six kinds go through openPanel
 * to their own panels. Closing the last entry, clearing the stack or failing to open a first
 * window puts the saved pair back.
 */
#include "game/ui/PopupManager.h"

#include "game/app/options/GameSceneOptionNewAccount.h"
#include "game/app/options/GameSceneOptionNewCoupon.h"
#include "game/app/options/GameSceneOptionNewCouponSub.h"
#include "game/data/player/ZamGameData.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/shop/CPannelDailyNew.h"
#include "game/screens/shop/CPannelEventNotice.h"
#include "game/screens/shop/CPannelLevelUp.h"
#include "game/ui/PopupOneButton.h"

namespace {

constexpr int kDailyBonusZ = 1;

Node* openDailyBonus(GameScene& scene) {
    auto* panel = make<CPannelDailyNew>();
    scene.addChild(panel, kDailyBonusZ);
    scene.getGameUI()->showTopUI();
    scene.getGameUI()->showMainUI();
    return panel;
}

Node* openLevelUp(GameScene& scene) {
    if (scene.getGameUI()->isFriendListShown()) scene.getGameUI()->BackToGameFromFriendList(true);
    auto* panel = make<CPannelLevelUp>();
    panel->init(&scene);
    scene.addChild(panel);
    panel->showLevelUp(ZamGameData::getLevelUpPopupState(ZamGameData::sharedData()->getM_level()));
    return panel;
}

// Takes no scene and calls no addChild, unlike the two openers above: placing the panel is left to
// the panel's own calls.
Node* openEventNotice() {
    auto* panel = make<CPannelEventNotice>();
    panel->initWithScene();
    panel->showEventNotice();
    return panel;
}

template <class Panel>
Node* openOptionPanel(GAME_POPUP_STATE tag) {
    auto* panel = make<Panel>();
    showScreen(panel, tag, zorder::kPrompt);
    return panel;
}

}  // namespace

PopupManager* PopupManager::sharedManager() {
    // Created on the first call and never deleted, so the pointer stays valid until the process
    // ends.
    static auto& instance = *new PopupManager;
    return &instance;
}

void PopupManager::pushPopupOneButton(SystemPopup kind, const std::string& text) {
    logLine("PopupManager::pushPopupOneButton() start");
    const GameScene* gameScene = ZamUtility::getGameScenePtr();
    // A level-up during a visit is dropped before anything is saved, so neither the state nor
    // m_lastKind changes. openPanel repeats the test for callers that go straight to
    // pushPopupOneButtonEtc.
    if (kind == SystemPopup::LevelUp && gameScene && gameScene->isVisiting()) return;

    m_lastKind = kind;
    // Only the first window saves. With Play showing, a push of A saves Play; a push of B over it
    // would find SystemMessage, and saving that would lose the way back to Play.
    if (m_stack.empty()) {
        m_savedState = ZamUtility::getGamePopupState();
        m_savedOldState = ZamUtility::getGameOldPopupState();
    }
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::SystemMessage);

    if (isEtcPopup(kind)) {
        pushPopupOneButtonEtc(kind);
    } else if (auto* window = make<PopupOneButton>(text); window->init(kind) && director().getRunningScene()) {
        director().getRunningScene()->addChild(window, zorder::kPopup);
        m_stack.emplace_back(window);
    }
    if (m_stack.empty()) restoreSavedState();  // nothing could be opened
    logLine("PopupManager::pushPopupOneButton() end");
}

// Saves no state itself: pushPopupOneButton does that before it calls this.
void PopupManager::pushPopupOneButtonEtc(SystemPopup kind) {
    Node* panel = openPanel(kind);
    if (!panel) return;
    // A panel that could build nothing could never be closed.
    if (panel->getChildren().empty()) {
        panel->removeFromParent();
    } else {
        m_stack.emplace_back(panel);
    }
}

Node* PopupManager::openPanel(SystemPopup kind) {
    if (!gameHud()) return nullptr;
    GameScene& scene = *ZamUtility::getGameScenePtr();
    switch (kind) {
        case SystemPopup::DailyBonus: return openDailyBonus(scene);
        case SystemPopup::LevelUp: return scene.isVisiting() ? nullptr : openLevelUp(scene);
        case SystemPopup::EventNotice: return openEventNotice();
        case SystemPopup::Coupon: return openOptionPanel<GameSceneOptionNewCoupon>(GAME_POPUP_STATE::Coupon);
        case SystemPopup::CouponResult:
            return openOptionPanel<GameSceneOptionNewCouponSub>(GAME_POPUP_STATE::CouponResult);
        case SystemPopup::Account: return openOptionPanel<GameSceneOptionNewAccount>(GAME_POPUP_STATE::Account);
        default: return nullptr;
    }
}

void PopupManager::popPopup() {
    if (m_stack.empty()) return;
    // This reference keeps the node alive after the stack has given up its own, so that it can
    // still be examined and removed.
    const Ref<Node> top = m_stack.back();
    m_stack.pop_back();
    if (dynamic_cast<PopupOneButton*>(top.get())) top->removeFromParent();
    if (m_stack.empty()) restoreSavedState();
}

// The stack is emptied before the first window is removed, so code that runs during a removal
// already finds no popup.
void PopupManager::removeAllPopupWindow() {
    if (m_stack.empty()) return;
    // The windows go too, and the state they saved comes back: left on screen, their buttons would pop nothing.
    for (const auto& window : std::exchange(m_stack, {})) window->removeFromParent();
    restoreSavedState();
}

void PopupManager::restoreSavedState() {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene) return;
    // Judged by the kind pushed last, not by the window that closed last.
    const bool inDecorationMode =
        m_lastKind == SystemPopup::BasicFurnitureNeeded || m_lastKind == SystemPopup::FurnitureDownloading;
    scene->setGamePopupState(m_savedState, !inDecorationMode, true);
    // The popup below may close to "the previous state", which must not be this one.
    scene->SetGameOldPopupState(m_savedOldState);
}

// Must name the same kinds as the switch in openPanel. A kind listed only here opens nothing, and
// one with a case only there is sent to PopupOneButton.
bool PopupManager::isEtcPopup(SystemPopup kind) {
    using enum SystemPopup;
    return kind == DailyBonus || kind == LevelUp || kind == EventNotice || kind == Coupon || kind == CouponResult ||
           kind == Account;
}

Node* PopupManager::getCurrentPopupLayer() const { return m_stack.empty() ? nullptr : m_stack.back().get(); }

SystemPopup PopupManager::getCurrentPopupKind() const {
    const auto* window = dynamic_cast<PopupOneButton*>(getCurrentPopupLayer());
    return window ? window->getM_nPopupType() : SystemPopup::None;
}

// Searches from the bottom, so of two windows of one kind the older is returned. Panels are passed
// over.
PopupOneButton* PopupManager::getOneButtonType(SystemPopup kind) const {
    for (const auto& entry : m_stack) {
        auto* window = dynamic_cast<PopupOneButton*>(entry.get());
        if (window && window->getM_nPopupType() == kind) return window;
    }
    return nullptr;
}

bool PopupManager::isShowBackgroundSalePopop() const {
    const bool isNoticeOnTop = dynamic_cast<const CPannelEventNotice*>(getCurrentPopupLayer()) != nullptr;
    return !(isNoticeOnTop && ZamUtility::getGamePopupState() == GAME_POPUP_STATE::SystemMessage);
}

bool PopupManager::isEnableTouch() const {
    // With a panel on top or an empty stack the kind is None, and the loading screen alone
    // decides.
    const SystemPopup kind = getCurrentPopupKind();
    return kind == SystemPopup::DownloadFailed || kind == SystemPopup::NetworkError ||
           kind == SystemPopup::ServerDisconnected || !ZamUtility::isLoadingScreenShown();
}
