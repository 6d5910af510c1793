/*
 * Runs each frame to send waiting level-ups to the server when no popup is in the way. A pending
 * flag asks for a request; sending clears it and lowers the matching callback flag until the
 * reply. During the tutorial the update also raises the level-up flag itself when experience
 * suffices, and outside it releases a delayed daily popup. The work level-up is handled before the
 * ordinary one.
 */
#include "game/data/level/LevelUpManager.h"

#include "game/core/ZamUtility.h"
#include "game/data/ClassLock.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"

constexpr float kSecondsBetweenAttempts = 0.5f;

static bool isNothingOpen() { return ZamUtility::getGamePopupState() == GAME_POPUP_STATE::Play; }

void LevelUpManager::reset() {
    setM_bLevelUp(false);
    setM_bWorkLevelUp(false);
    // True means that no request is in flight. Left false, it would keep the tutorial check
    // switched off.
    setM_bLevelUpCallBackReceived(true);
    setM_bWorkLevelUpCallBackReceived(true);
    m_awaitingQuestReply = false;
    init();
}

void LevelUpManager::LevelUp_update(float dt) {
    const ClassLock<LevelUpManager> lock;
    // The tutorial check waits for the reply, since experience still at the old level's threshold
    // would otherwise raise the flag again.
    if (!QuestBook::getInstance()->IsTutorialQuest())
        releaseDailyPopup();
    else if (getM_bLevelUpCallBackReceived())
        checkTutorialLevelUp();
    // Goes first because it takes the popup state, which makes a level-up due in the same frame
    // wait.
    if (getM_bWorkLevelUp()) requestWorkLevelUp();
    if (getM_bLevelUp()) requestLevelUp(dt);
}

// The daily reward that could not be shown when its reply came is shown once the scene is free.
void LevelUpManager::releaseDailyPopup() {
    constexpr int kFirstLevelWithDailyPopup = 6;
    ZamGameData& player = *ZamGameData::sharedData();
    if (!player.m_bDailyPopupWaiting || player.getM_level() < kFirstLevelWithDailyPopup || !isNothingOpen()) return;
    GameScene& scene = *ZamUtility::getGameScenePtr();
    if (scene.childByTag(tag::kFriendList) || scene.getM_isInteriorMode() || scene.getM_isRelocateMode()) return;
    // Cleared before the popup starts, so that later frames do not start it again.
    player.m_bDailyPopupWaiting = player.m_bDailyPopupWaiting2 = false;
    scene.onStartDailyPopup();
}

// The tutorial's rewards can leave enough experience for a further level.
void LevelUpManager::checkTutorialLevelUp() {
    QuestBook& quests = *QuestBook::getInstance();
    const ZamGameData& player = *ZamGameData::sharedData();
    // Stores the present waiting state and takes the previous one, so the reply's arrival shows as
    // a change from true to false, seen in one call only.
    const bool wasAwaiting = std::exchange(m_awaitingQuestReply, !quests.getM_isCallbackReceivedQstUpdt());
    const bool replyJustArrived = wasAwaiting && !m_awaitingQuestReply;

    if (player.getM_Exp() >= ZamGameData::requiredExp(player.getM_level()))
        setM_bLevelUp(true);
    else if (replyJustArrived && player.getM_isAddExpFinish())
        quests.setM_isNeedPopLevUp(false);
}

void LevelUpManager::requestWorkLevelUp() {
    if (!isNothingOpen()) return;
    // Set before the request goes out, so isNothingOpen is false from here on.
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::WorkLevelUp);
    setM_bWorkLevelUp(false);
    setM_bWorkLevelUpCallBackReceived(false);
    ZamSendDataUser::callUserWorkLevelUp();
}

void LevelUpManager::requestLevelUp(float dt) {
    // Time counts only while a level-up is pending. With frames of 0.25 seconds, the second
    // reaches 0.5 and makes an attempt.
    m_timer += dt;
    if (m_timer < kSecondsBetweenAttempts) return;
    // The timer restarts even if a popup then blocks the attempt, so the next try comes half a
    // second later and the pending flag stays set.
    init();
    if (!isNothingOpen()) return;
    setM_bLevelUp(false);
    setM_bLevelUpCallBackReceived(false);
    ZamSendDataUser::callUserLevelUp();
}
