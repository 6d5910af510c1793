/*
 * Counts down the clerks' works once a second and leads each finished one through its collection.
 * A work carries two states, one for the furniture and one for the clerk, and either side can send
 * the request. The server's answer moves both sides to Granted, or takes those at Requested back
 * to Working. The collect checks then mark their own side Collected, and the next work_update that
 * reaches a work whose furniture side is Collected, with no time left, erases it.
 */
#include "game/data/staff/WorkInven.h"

#include "game/character/GCharacterManager.h"
#include "game/core/ZamUtility.h"
#include "game/data/ClassLock.h"
#include "game/data/quest/QuestBook.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/net/requests/ZamSendDataTask.h"
#include "game/scene/GameScene.h"

namespace {

constexpr int kTutorialWorkSeconds = 60;
constexpr int kShortestPartTimeSeconds = 60;
// The clerk's own collect icon stands on no furniture; it is filed under this kind and key.
constexpr FurnitureKind kClerkIconKind{9};
constexpr int kClerkIconKey = 0;

// Null when there is no game scene, so callers test it before use.
GCharacterManager* characters() {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    return scene ? scene->getM_charManager() : nullptr;
}

bool hasUnitsLeft(const WorkData& work) { return work.clerkState == CollectState::Working && work.unitsLeft() > 0; }

// Offered is left out: the icon is showing, but no request has been sent.
bool awaitsReward(CollectState state) { return state == CollectState::Requested || state == CollectState::Granted; }

auto isUncollectedWorkOf(int clerkKey) {
    return [clerkKey](const WorkData& work) {
        return work.clerkKey == clerkKey && work.clerkState != CollectState::Collected;
    };
}

auto isAtFurniture(int furnitureKey, CollectState state) {
    return [=](const WorkData& work) { return work.furnitureKey == furnitureKey && work.furnitureState == state; };
}

// The two sides are tested separately, so a side at another step keeps its state.
void undo(WorkData& work, CollectState step) {
    if (work.furnitureState == step) work.furnitureState = CollectState::Working;
    if (work.clerkState == step) work.clerkState = CollectState::Working;
}

void requestCollection(const WorkData& work, CollectKind kind) {
    ZamSendDataTask::callDataNpcTaskCollect(work.furnitureKey, kind, work.targetKind, work.clerkKey);
}

}  // namespace

WorkData* WorkInven::work_get_live(int clerkKey) const {
    return findIf([clerkKey](const WorkData& work) {
        return work.clerkKey == clerkKey &&
               (work.clerkState == CollectState::Working || work.clerkState == CollectState::Offered);
    });
}

CollectState WorkInven::getCollectStateClerk(int clerkKey) const {
    return fieldOr<WorkData>(findIf(isUncollectedWorkOf(clerkKey)), &WorkData::clerkState, CollectState::None);
}

int WorkInven::getWorkCount(int clerkKey) const {
    int unitsLeft = 0;
    // Gives the units of one work, not a sum: works with 0, 3 and 5 units left give 3. Without an
    // uncollected work the result is 0.
    for (const WorkData* work : listIf(isUncollectedWorkOf(clerkKey))) {
        unitsLeft = work->unitsLeft();
        if (unitsLeft > 0) break;
    }
    return unitsLeft;
}

bool WorkInven::work_is_collect(int clerkKey) const {
    return findIf([clerkKey](const WorkData& work) {
        // The order of the enum values matters here: Offered, Requested and Granted (100, 150,
        // 200) lie above Collected (1), and Working (0) below it.
        return work.clerkKey == clerkKey && work.furnitureState > CollectState::Collected;
    });
}

int WorkInven::work_get_License(int clerkKey) const {
    const WorkData* work =
        findIf([=](const WorkData& each) { return each.clerkKey == clerkKey && hasUnitsLeft(each); });
    return work ? work->taskNumber : 0;
}

WorkInven::List WorkInven::work_get_LicenseList() const { return listIf(hasUnitsLeft); }

bool WorkInven::IsCanWork(int taskNumber) const {
    return findIf([taskNumber](const WorkData& work) { return work.taskNumber == taskNumber && hasUnitsLeft(work); });
}

bool WorkInven::IsCanAlba(int clerkKey) const {
    const WorkData* work = work_get(clerkKey);
    // The limit itself is too short: 60 seconds left gives false, 61 gives true.
    return work && work->timeLeft > kShortestPartTimeSeconds;
}

int WorkInven::GetLiveWorkCount() const {
    return std::ssize(listIf([](const WorkData& work) { return work.clerkState != CollectState::Collected; }));
}

bool WorkInven::IsCollectingWork() const {
    return findIf(
        [](const WorkData& work) { return awaitsReward(work.furnitureState) || awaitsReward(work.clerkState); });
}

void WorkInven::work_add(WorkData work) {
    const ClassLock<WorkInven> lock;
    // A negative count becomes 0, so a new work never starts with fewer than no units left.
    work.unitCount = std::max(work.unitCount, 0);
    work.finishedUnits = 0;
    logLine("work of clerk %d: %qi s left, %d units", work.clerkKey, work.timeLeft, work.unitCount);
    append(work);
}

// Requested and Granted stay as they are, because their request has already gone out and its
// answer still has to find them.
void WorkInven::BackCollectingWork() {
    for (WorkData* work : getList()) undo(*work, CollectState::Offered);
}

// The fraction above a second is dropped, so a long frame counts once.
bool WorkInven::secondHasPassed(float dt) {
    // work_update and work_friendupdate feed the same counter, so calling both in one frame would
    // add that frame's time twice.
    m_tickTime += dt;
    if (m_tickTime < 1) return false;
    m_tickTime = 0;
    return true;
}

// A work at 2 seconds drops to 1, then to 0, and is offered on the third tick, as the offer is
// made only by a tick that finds no time left.
void WorkInven::work_update(float dt) {
    if (!secondHasPassed(dt)) return;
    const ClassLock<WorkInven> lock;
    const bool inTutorial = QuestBook::getInstance()->IsTutorialQuest();
    const GameScene* scene = ZamUtility::getGameScenePtr();
    for (WorkData* work : getList()) {
        // A work collected during the tutorial is not held at a minute, or it would never leave the list.
        if (inTutorial && work->furnitureState != CollectState::Collected) {
            // Set again on each tick, so a work cannot run out while the tutorial lasts.
            work->timeLeft = kTutorialWorkSeconds;
        } else if (work->timeLeft > 0) {
            --work->timeLeft;
        } else if (scene && scene->getM_isInteriorMode()) {
            return;
        } else if (work->furnitureState == CollectState::Collected) {
            erase(work);
        } else if (work->furnitureState == CollectState::Working &&
                   work_FunitureCollectWait(work, work->gold, work->exp)) {
            work->furnitureState = CollectState::Offered;
        }
    }
}

void WorkInven::work_friendupdate(float dt) {
    if (!secondHasPassed(dt)) return;
    for (WorkData* work : getList()) {
        if (work->timeLeft > 0) --work->timeLeft;
    }
}

bool WorkInven::work_FunitureCollectWait(const WorkData* work, int gold, int exp) {
    return CFurnitureMng::sharedMng()->setCollectForFurniture(work->targetKind, work->furnitureKey, gold, exp);
}

void WorkInven::work_FunitureCollectClear(const WorkData* work) {
    CFurnitureMng::sharedMng()->clearCollectForFurniture(work->targetKind, work->furnitureKey);
}

bool WorkInven::work_FurnitureCollectRun(int furnitureKey) {
    // Only an offered work is taken. The state changes to Requested before sending, so a second
    // tap finds nothing and sends no second request.
    WorkData* work = findIf(isAtFurniture(furnitureKey, CollectState::Offered));
    if (!work) return false;
    work->furnitureState = CollectState::Requested;
    requestCollection(*work, work->targetKind == FurnitureKind::BabyBox ? CollectKind::AtBabyBox : CollectKind::Normal);
    playEffect(Sound::CollectWork);
    return true;
}

// Neither the time left nor the present state is looked at, so the caller decides when a work may
// be collected.
bool WorkInven::requestForClerk(int clerkKey, CollectKind kind) {
    WorkData* work = work_get(clerkKey);
    if (!work) return false;
    work->clerkState = CollectState::Requested;
    requestCollection(*work, kind);
    return true;
}

// Plays the sound and tells the character only; the work's state is changed by requestForClerk.
void WorkInven::work_ClerkCollectRun(int clerkKey, int value) {
    playEffect(Sound::CollectWork);
    if (characters()) characters()->Set_Clerk_Collect(clerkKey, ClerkCollect::Request, value);
}

void WorkInven::work_ClerkCollectEnd(int furnitureKey, int gold, int exp) {
    for (WorkData* work : listIf(fieldIs(&WorkData::furnitureKey, furnitureKey))) {
        // Both sides are granted whichever one asked, so work_FunitureCollectCheck finds the work
        // even after a request from the clerk's side.
        work->clerkState = work->furnitureState = CollectState::Granted;
        work->gold = gold;
        work->exp = exp;
    }
}

void WorkInven::work_CollectRefused(int furnitureKey) {
    for (WorkData* work : listIf(fieldIs(&WorkData::furnitureKey, furnitureKey))) {
        // Has to run before undo, which resets the state tested here. With the old icon gone, a
        // later tick can offer the work afresh.
        if (work->furnitureState == CollectState::Requested) work_FunitureCollectClear(work);
        undo(*work, CollectState::Requested);
    }
}

bool WorkInven::work_FunitureCollectCheck(int furnitureKey, int mode) {
    WorkData* work = mode == kFurnitureIconCheck ? findIf(isAtFurniture(furnitureKey, CollectState::Granted)) : nullptr;
    if (!work) return false;
    work->furnitureState = CollectState::Collected;
    // Time may remain, as in the tutorial, where it is held at 60. At 0 the next tick can erase
    // the work instead of counting it down.
    work->timeLeft = 0;
    work_FunitureCollectClear(work);
    if (characters()) characters()->Set_Clerk_TeskEnd(work->clerkKey);
    return true;
}

bool WorkInven::work_ClerkCollectCheck(int clerkKey, int type) {
    // The clerk's own work, not the head of the list, which may belong to another clerk.
    WorkData* work = type == kClerkIconCheck ? work_get(clerkKey) : nullptr;
    if (!work) return false;
    // Ends the clerk's side only; the work stays in the list until its furniture side is Collected
    // too.
    work->clerkState = CollectState::Collected;
    if (characters()) characters()->Set_Clerk_Collect_Clear(clerkKey);
    CFurnitureMng::sharedMng()->clearCollectForFurniture(kClerkIconKind, kClerkIconKey);
    return true;
}
