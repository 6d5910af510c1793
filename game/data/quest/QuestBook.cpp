// The slots and the tick that moves them through their states.
#include "game/data/quest/QuestBook.h"

#include <algorithm>

#include "game/character/GCharacter.h"
#include "game/character/GCharacterManager.h"
#include "game/core/ZamUtility.h"
#include "game/data/ClassLock.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestSchedules.h"
#include "game/net/replies/ZamCallBackQuest.h"
#include "game/scene/GameScene.h"
#include "game/scene/StateManager.h"

using namespace quest_slot;
using namespace quest_episode;

namespace {

// With `m_tickGap` at 1 the state machine runs on every second tick, about once a second; with 0
// it runs on every tick.
constexpr float kTickSeconds = 0.5f;
// With 5 saved quests the resend waits for tick 8, the first one above 5 + 2, about four seconds
// after the start.
constexpr int kTicksBeforeResend = 2;  // after one tick for each saved quest
// The gate for scheduled slots, used in place of the quest's own level.
constexpr int kScheduledQuestLevel = 12;

// Two quests of the home story cannot be finished until something happens, so the book makes it happen.
constexpr int kAccidentQuest = 2;
constexpr int kIntruderQuest = 4;

int playerLevel() { return ZamGameData::sharedData()->getM_level(); }

// Called before each step of a slot. It acts only while the quest is read, its reward is not taken
// and the condition still has no progress, so the forcing ends with the first success.
void forceStoryIncidents(const QuestData* quest) {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene || !quest || quest->slot != kHomeStory || !quest->isRead() || quest->isRewardTaken()) return;

    if (quest->questNumber == kAccidentQuest && quest->condition(1).progress == 0) {
        const auto needsHelp = [](const GCharacter& character) {
            return character.getM_peopleType() == PeopleType::Passerby && character.getM_curAIWork() == AI_ALERT_WAIT;
        };
        // The flag is raised only when no such character is there already; otherwise each run
        // would ask for another one while the player is still busy with the first.
        if (!scene->getM_charManager()->findCharacter(needsHelp)) scene->setBpasserbyAccidentForced(true);
    } else if (quest->questNumber == kIntruderQuest && quest->condition(2).progress == 0) {
        const auto intrudes = [](const GCharacter& character) {
            return character.getM_peopleType() == PeopleType::Intruder;
        };
        if (!scene->getM_charManager()->findCharacter(intrudes)) scene->setBintruderForced(true);
    }
}

// Everything that is neither extra, event nor daily counts as a story, which includes the tutorial
// slot once its tutorial quests are over.
StoryType storyTypeOf(int slot) {
    if (isExtra(slot)) return StoryType::Extra;
    if (slot == kEvent) return StoryType::Event;
    if (slot == kDaily) return StoryType::Daily;
    return StoryType::Story;
}

// The episode number packs two values. Extra quests use both the quotient and the remainder of
// their factor, events only the quotient, daily quests only the remainder. The other types have no
// schedule and get null.
const ScheduledQuestInfo* scheduleRowOf(StoryType type, int episode) {
    switch (type) {
        case StoryType::Extra:
            return ExtQuestInfoManger::getInstance()->getItemByLevel(episode / kExtraFactor, episode % kExtraFactor);
        case StoryType::Event:
            return EventQuestInfoManger::getInstance()->getItemByLevel(kEventScheduleLevel, episode / kEventFactor);
        case StoryType::Daily:
            return DailyQuestInfoManger::getInstance()->getItemByDayOfWeek(kDailyScheduleLevel, episode % kDailyFactor);
        default: return nullptr;
    }
}

}  // namespace

// Going to the state that the slot is already in overwrites `previousState` with that same state.
void QuestStateData::goTo(QuestState next) { previousState = std::exchange(state, next); }

// Sets both marks because different code reads them: `runStateMachine` and `takesProgress` test
// the flag, while `isInPlay` and `reactivateFrom` test the state.
void QuestStateData::retire() {
    goTo(QuestState::Retired);
    retired = true;
}

// A quest whose reward is being handed out is left alone: another update would take it out of that state.
bool QuestStateData::takesProgress() const {
    // The null test comes first because the last test below dereferences the quest.
    if (!quest || !live || retired || waitingForLevel) return false;
    // A quest whose reward is out or taken is done: a report would send it again and set it back to be checked.
    return state != QuestState::OpenReward && state != QuestState::RewardOpen && !quest->isRewardTaken();
}

// Resets only the clock and the permission for extra quests; slots, icons and the started flag
// stay. It also puts the gap back to 1 after `checkCompletion` has set it to 0.
void QuestBook::init() {
    m_tickGap = 1;
    m_extraQuestsAllowed = true;
    m_ticksSinceRun = 0;
    m_tickTime = 0;
}

void QuestBook::IntQuestMan() {
    init();
    ClearQuestState();
}

// Takes the same lock as the tick, so the slots are not cleared in the middle of a run. Afterwards
// `quest_update` does nothing until `StartQuest` is called again.
void QuestBook::reset() {
    const ClassLock<QuestBook> lock;
    m_started = m_fastStart = m_activityResent = m_isNeedPopLevUp = false;
    m_isCallbackReceivedQstUpdt = true;
    m_tuto_sub_step = m_arrow_sub = m_page = m_ticksSinceLaunch = 0;
    m_questFiles = {};
    m_changedSlots.clear();
    m_deferredSlots.clear();
    m_deferredThisRun.clear();
    m_pendingBatches.clear();
    m_openWindow.reset();
    m_guide.reset();
    m_arrow.reset();
    clear_quest_icon_slot();
    ZamCallBackQuest::questCountAtLaunch = 0;
    IntQuestMan();
}

// Destroys the quests that the slots own, so pointers from `get_cur_quest` must not outlive this
// call.
void QuestBook::ClearQuestState() {
    for (QuestStateData& data : m_quest_state) data.init();
}

// The story lines are looked up when asked for, because the book may exist before the tables are loaded.
int QuestBook::get_QUEST_MAX_Count(int index) const {
    // A length that was set explicitly wins over the story table. A line that is no story and has
    // no length set yields 0, and `Find_Next_Quest` then finds no successor.
    if (const std::optional<int>& length = m_lineLength.at(index)) return *length;
    return isStory(index + 1) ? EpQuestInfoManger::getInstance()->getQuestMax(index + 1) : 0;
}

void QuestBook::set_QUEST_MAX_Count(int index, int count) {
    m_lineLength.at(index) = count;
    logLine("Quest Type %d - max count - %d", index, count);
}

QuestData* QuestBook::get_cur_quest(int slot) const { return isValid(slot) ? slotData(slot).quest.get() : nullptr; }

int QuestBook::get_live_quest_count() const {
    return static_cast<int>(std::ranges::count_if(m_quest_state, &QuestStateData::countsAsLive));
}

// Slots are searched in ascending order, so the lowest one wins. It relies on a live slot holding
// a quest: `data.quest` is used without a null test.
int QuestBook::get_quest_type(Place place, int npcCategory) const {
    for (const QuestStateData& data : m_quest_state) {
        if (data.countsAsLive() && data.quest->place == place && data.quest->startCharacter == npcCategory) {
            return data.quest->slot;
        }
    }
    return -1;
}

bool QuestBook::IsQuestOK(int slot) const {
    const QuestData* quest = get_cur_quest(slot);
    return quest && quest->isComplete();
}

// True only for a quest still being worked on: a completed one gives false here and true in
// `IsQuestOK`.
bool QuestBook::IsQuest(int slot) const {
    return get_cur_quest(slot) && slotData(slot).s_cur_quest_num >= 1 && !IsQuestOK(slot);
}

bool QuestBook::IsQuest() const {
    return std::ranges::any_of(all(), [this](int slot) { return IsQuest(slot); });
}

// Both arguments are compared with the tutorial's quest number. While quest 3 is unread, (2, 3) is
// true because 2 is below 3, but (3, 3) becomes true only after reading. With no quest in the
// slot, a retired tutorial counts as passed and an empty slot does not.
bool QuestBook::IsQuestActive(int step, int current) const {
    const QuestStateData& data = slotData(kTutorial);
    if (!data.quest) return data.retired;
    return step < data.s_cur_quest_num || (current == data.s_cur_quest_num && data.quest->isRead());
}

// The record must exist first, because `ResetQuest` refuses a slot without one.
bool QuestBook::CreateQuest(int slot, int number) {
    CreateQuestData(slot);
    return ResetQuest(slot, number);
}

bool QuestBook::ResetQuest(int slot, int number) {
    QuestData* quest = get_cur_quest(slot);
    if (!quest) return false;
    // Has to come before the assignments below, so that the number and episode set there remain.
    quest->init();
    quest->questNumber = number;
    quest->s_episode_num = 0;
    quest->clearProgress();
    slotData(slot).fresh = true;
    return true;
}

// Only advances the number; loading the quest is left to the caller. In a line of 5, quest 4
// becomes 5 and the answer is true, while quest 5 stays and the answer is false. A scheduled line
// is then marked as ended.
bool QuestBook::Find_Next_Quest(int slot) {
    if (!isValid(slot)) return false;
    QuestStateData& data = slotData(slot);
    if (data.s_cur_quest_num > 0 && data.s_cur_quest_num < get_QUEST_MAX_Count(slot - 1)) {
        ++data.s_cur_quest_num;
        return true;
    }
    if (isScheduled(slot) && data.quest) data.quest->renewal = QuestRenewal::LineEnded;
    return false;
}

// Also reopens the choice of extra quests: without that, the woken slots would stay empty until the next launch.
void QuestBook::reactivateFrom(int firstSlot) {
    m_extraQuestsAllowed = true;
    for (int slot = firstSlot; slot <= kCount; ++slot) {
        // Only retired slots are woken; those in play keep their state. As the loop runs to the
        // last slot, the slots after the wanted group are woken too.
        if (slotData(slot).state == QuestState::Retired) slotData(slot).goTo(QuestState::Empty);
    }
}

// Puts both counters on their thresholds, so even a `dt` of 0 triggers a run, whatever the gap is.
void QuestBook::Change_Quest_Now() {
    m_tickTime = kTickSeconds;
    m_ticksSinceRun = m_tickGap;
}

void QuestBook::hurryIfStarting() {
    if (m_fastStart) Change_Quest_Now();
}

void QuestBook::quest_update(float dt) {
    if (!m_started) return;
    m_tickTime += dt;
    if (m_tickTime >= kTickSeconds) {
        // Cleared rather than reduced by the tick length: a frame of 1.7 seconds counts as one
        // tick and the lost time is not made up.
        m_tickTime = 0;
        ++m_ticksSinceLaunch;
        const ClassLock<QuestBook> lock;
        if (++m_ticksSinceRun > m_tickGap) {
            // Must be cleared before the run. A step may call `Change_Quest_Now`, which sets this
            // counter and the tick time, and clearing them afterwards would cancel its request.
            m_ticksSinceRun = 0;
            runStateMachine();
        }
    }
    // Happens once until `reset()` clears the flag, and outside the lock, which ended with the
    // tick's block.
    if (!m_activityResent && m_ticksSinceLaunch > ZamCallBackQuest::questCountAtLaunch + kTicksBeforeResend) {
        m_activityResent = true;
        ZamGameData::sharedData()->tryServerAccumSync();
    }
}

// New quests are chosen first, so that a slot changed there is stepped in the same run. Each slot
// that is not retired then gets a single step, so passing through several states takes several
// runs.
void QuestBook::runStateMachine() {
    make_next_quest();
    for (int slot : all()) {
        if (slotData(slot).retired) continue;
        forceStoryIncidents(get_cur_quest(slot));
        step(slot);
    }
}

// States that fall to the default, such as `WindowOpen`, `Talking` and `WaitForServer`, are not
// moved by the tick; something outside it has to change them.
void QuestBook::step(int slot) {
    QuestStateData& data = slotData(slot);
    switch (data.state) {
        case QuestState::Choose: chooseLine(slot); return hurryIfStarting();
        case QuestState::Load: loadLine(slot); return hurryIfStarting();
        case QuestState::FileLoaded: LoadQuestMentFile(slot, data.s_cur_quest_num); return hurryIfStarting();
        case QuestState::TalkLoaded: return bringToLife(slot);
        case QuestState::Active: return passGate(slot);
        case QuestState::OpenMenu:
            if (!data.quest->isRead()) OpenQuestMenu(slot);
            return;
        case QuestState::Check: return checkCompletion(slot);
        case QuestState::Running: return watchCompletion(slot);
        case QuestState::OpenCompletionPage: return OpenTutorial(slot);
        case QuestState::OpenReward: return OpenReward(slot);
        case QuestState::WaitForShop:
            // Once the shop mark is set for the player's present level, the slot is treated as if
            // the server had answered `Rewarded`.
            if (data.shopMark == 1 && data.shopLevel == playerLevel()) Response_OK(slot, QuestAnswer::Rewarded);
            return;
        case QuestState::Reload: return reload(slot);
        default: return;
    }
}

void QuestBook::chooseLine(int slot) {
    QuestStateData& data = slotData(slot);
    // Remembered before the number becomes 1, since the test further down still needs to know that
    // the slot was new.
    const bool isNew = data.s_cur_quest_num == 0;
    if (isNew) {
        data.s_cur_quest_num = 1;
        CreateQuest(slot, 1);
    }
    // A new slot takes the tutorial path whatever its number. The tutorial slot stays on it until
    // its quest number passes the last tutorial quest, and then continues as a story.
    if (isNew || (slot == kTutorial && data.s_cur_quest_num <= tutorial::kLastQuest)) {
        data.storyType = StoryType::Tutorial;
        LoadTutorialFile(slot);
        return;
    }
    data.storyType = storyTypeOf(slot);
    data.goTo(QuestState::Load);
    // Null for a story, whose length is looked up elsewhere. The length is stored by index, hence
    // the slot minus 1.
    if (const ScheduledQuestInfo* row = scheduleRowOf(data.storyType, data.quest->s_episode_num)) {
        set_QUEST_MAX_Count(slot - 1, row->count);
    }
}

// Unpacks the episode as `scheduleRowOf` does for events and daily quests; an extra quest hands on
// the whole code.
void QuestBook::loadLine(int slot) {
    const QuestStateData& data = slotData(slot);
    const int number = data.s_cur_quest_num;
    const int episode = data.quest->s_episode_num;
    switch (data.storyType) {
        case StoryType::Extra: LoadExtraQuestFile(slot, number, episode); break;
        case StoryType::Event: LoadEventQuestFile(slot, number, episode / kEventFactor); break;
        case StoryType::Daily: LoadDailyQuestFile(slot, number, episode % kDailyFactor); break;
        default: LoadQuestFile(slot, number);
    }
}

// Repeats the loading without going through `Choose`, so the line length is not looked up again.
// The closing call makes the next frame continue instead of waiting for the tick.
void QuestBook::reload(int slot) {
    QuestStateData& data = slotData(slot);
    if (slot == kTutorial && data.s_cur_quest_num <= tutorial::kLastQuest) {
        data.storyType = StoryType::Tutorial;
        LoadTutorialFile(slot);
    } else {
        data.storyType = storyTypeOf(slot);
        loadLine(slot);
    }
    Change_Quest_Now();
}

void QuestBook::bringToLife(int slot) {
    QuestStateData& data = slotData(slot);
    data.live = true;
    if (data.fresh) {
        SetQuestData(slot);
        data.fresh = false;
        // The slot is put into waiting before the request is sent, so the answer finds the state
        // it should lead to. A saved quest skips this exchange and becomes active directly.
        waitForServer(slot, QuestState::Active);
        request_quest_update(slot);
        if (tutorialQuestNumber() <= tutorial::kLastQuest)
            StateManager::sharedManager()->workState().earlyQuests = true;
    } else {
        data.goTo(QuestState::Active);
        Change_Quest_Now();
    }
    // Must precede the next line, because it does nothing once the flag is cleared. The fast start
    // thus ends with the first slot that comes to life.
    hurryIfStarting();
    m_fastStart = false;
}

bool QuestBook::meetsGate(int slot) const {
    const QuestStateData& data = slotData(slot);
    // A player of level 11 waits here even if the quest itself names a lower level, because
    // scheduled slots never reach the next test.
    if (isScheduled(slot)) return playerLevel() >= kScheduledQuestLevel;
    if (playerLevel() < data.quest->level) return false;
    return data.storyType != StoryType::Extra || checkOpenQuest(slot - 1);
}

void QuestBook::passGate(int slot) {
    QuestStateData& data = slotData(slot);
    const QuestData& quest = *data.quest;
    if (data.storyType == StoryType::Tutorial) return openTutorialQuest(slot);

    data.waitingForLevel = !meetsGate(slot);
    // The slot stays in `Active`, so the gate is tried again on each run and opens by itself after
    // a level-up. Meanwhile the slot neither counts as live nor takes progress.
    if (data.waitingForLevel) return dropIcon(slot);
    data.goTo(QuestState::Running);
    if (data.storyType == StoryType::Story) return activateStoryQuest(slot);

    if (data.storyType == StoryType::Extra) {
        logLine("state value3 %d", static_cast<int>(data.previousState));
        logLine("Quest index:%d my level %d >= quest level: %d", slot - 1, playerLevel(), quest.level);
    }
    // Room is made in the icon column before the icon is shown. An event quest always asks for it,
    // a daily or extra quest only while unread or already complete.
    if (data.storyType == StoryType::Event) {
        QuestShiftDown();
    } else if (!quest.isRead() || quest.isComplete()) {
        QuestShiftDown_Complete();
    }
    ShowMenuQuest(slot, true, false);
}

// Needs a loaded quest, which `passGate` has already used. An unread story quest outside the
// tutorial gets no icon: its giver and the map button announce it instead.
void QuestBook::activateStoryQuest(int slot) {
    const QuestData& quest = *get_cur_quest(slot);
    if (quest.isRead() || IsTutorialQuest()) {
        if (quest.isComplete()) QuestShiftDown_Complete();
        return ShowMenuQuest(slot, true, false);
    }
    const GameScene* scene = ZamUtility::getGameScenePtr();
    if (scene && !scene->isBabyCrying()) markGiver(quest);
    showNewQuestOnMapBtn();
}

void QuestBook::checkCompletion(int slot) {
    // From here on the machine runs on every tick, twice as often as before, until `init()`
    // restores the gap.
    m_tickGap = 0;
    if (IsQuestOK(slot)) {
        HideArrowPositon();
        Change_Quest_Now();
    } else if (IsOnTutorial() && m_tuto_sub_step == 0) {
        SetTutorialGuide(false);
    }
    // Reached whether or not the quest is complete; `watchCompletion` deals with a finished one on
    // a later run.
    slotData(slot).goTo(QuestState::Running);
}

// Handles a completion once for story and tutorial quests. A story is only marked, while a
// tutorial quest goes on to its completion page on the next update. Other types leave here
// unmarked and are looked at again each run.
void QuestBook::watchCompletion(int slot) {
    QuestStateData& data = slotData(slot);
    if (data.completionSeen || !IsQuestOK(slot)) return;
    if (data.storyType == StoryType::Story) data.completionSeen = true;
    if (data.storyType != StoryType::Tutorial) return;
    data.completionSeen = true;
    Change_Quest_Now();
    data.goTo(QuestState::OpenCompletionPage);
}
