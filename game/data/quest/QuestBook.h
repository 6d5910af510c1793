// The player's quests: 21 slots and the tick that moves each through its states, the progress that the rest of the
// game reports, the tutorial's gates and pointers, and the quest icons and windows. Slots are numbered from 1.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/core/Engine.h"
#include "game/core/Plist.h"
#include "game/data/Singleton.h"
#include "game/data/quest/LegacyQuestData.h"
#include "game/data/quest/QuestData.h"
#include "game/data/quest/QuestKind.h"
#include "game/data/quest/QuestSlot.h"
#include "game/data/quest/TutorialStep.h"

class PopupQuest;
struct ScheduledQuestInfo;
class UIArrowAni;
class UIMenuQuest;
class UIQuestState;
class UITutorialGuide;

enum class QuestState : int {
    Empty = 0,
    Choose = 1,
    Load = 2,
    LoadFailed = 3,
    FileLoaded = 4,
    TalkLoaded = 6,
    Active = 7,  // at the gate of level and opening conditions
    TutorialPage = 8,
    OpenMenu = 9,
    WindowOpen = 10,
    Talking = 14,
    Check = 20,
    PaidWithGems = 25,
    PaidWithAd = 26,
    Running = 30,
    OpenCompletionPage = 40,
    OpenReward = 50,
    RewardOpen = 60,
    WaitForShop = 80,
    Reload = 90,
    WaitForServer = 100,
    Retired = 200,
};

enum class StoryType : int { None = 0, Tutorial = 1, Story = 2, Extra = 3, Event = 4, Daily = 5 };

// What the server's answer means for a slot.
enum class QuestAnswer : int { Taken = -1, Rewarded = 1, Retire = 2, RenewEvent = 3, RenewDaily = 4 };

enum class QuestDialState { NotSet = 0, New = 1, InProgress = 2, Complete = 3 };

// One slot of the quest book.
struct QuestStateData {
    void init() { *this = {}; }
    // Remembers the present state as the previous one.
    void goTo(QuestState next);
    void retire();
    bool isInPlay() const { return state != QuestState::Empty && state != QuestState::Retired; }
    // Counts for paging and for the limit of new quests.
    bool countsAsLive() const { return isInPlay() && live && !waitingForLevel; }
    bool takesProgress() const;

    std::unique_ptr<QuestData> quest;
    StoryType storyType = StoryType::None;
    int s_cur_quest_num = 0;
    QuestState state = QuestState::Empty;
    QuestState previousState = QuestState::Empty;
    QuestState nextState = QuestState::Empty;  // taken when the server confirms the pending update
    bool live = false;
    bool fresh = false;  // created here: its progress starts from nothing and is saved once
    bool completionSeen = false;
    bool retired = false;
    bool menuVisible = false;
    int paidCondition = 0;
    int progressBeforePaying = 0;  // put back when the server refuses the payment
    int shopMark = 0;
    int shopLevel = 0;
    bool waitingForLevel = false;
    Ref<UIMenuQuest> s_menu_quest;
    bool iconPlaced = false;
    Ref<UIQuestState> dial;
    QuestDialState dialState = QuestDialState::NotSet;
    QuestMentData talk;
    EpisodeData episode;
    EpisodeSetData episodeSet;
};

class QuestBook : public Singleton<QuestBook> {
public:
    QuestBook() { init(); }

    // Life and tick
    void init();
    void IntQuestMan();
    // Forgets the account: for the return to the title.
    void reset();
    void ClearQuestState();
    void StartQuest() { m_started = true; }
    bool isStarted() const { return m_started; }
    // The episodes of the earlier shop upgrade.
    EpShopSet& episodeShopSet() { return m_episodeShopSet; }
    // While set, each loading step asks for the next one at once.
    void setFastStart(bool fast) { m_fastStart = fast; }
    // Makes the next `quest_update` run the state machine.
    void Change_Quest_Now();
    void quest_update(float dt);

    // Slots
    // The slot must be 1 to 21.
    QuestStateData& slotData(int slot) { return m_quest_state.at(slot - 1); }
    const QuestStateData& slotData(int slot) const { return m_quest_state.at(slot - 1); }
    // Null for an empty slot and for a number that is no slot.
    QuestData* get_cur_quest(int slot) const;
    bool isQuestDataReceived() const { return get_cur_quest(quest_slot::kTutorial) != nullptr; }
    int get_live_quest_count() const;
    // The slot of the first live quest that a clerk of that category gives on that map, or -1.
    int get_quest_type(Place place, int npcCategory) const;
    void set_story_type(int slot, StoryType type) { slotData(slot).storyType = type; }
    bool IsQuestOK(int slot) const;
    bool IsQuest(int slot) const;
    bool IsQuest() const;
    bool IsQuestActive(int step, int current) const;
    // These three take an index: the slot number minus 1.
    int get_QUEST_MAX_Count(int index) const;
    int get_QUEST_MAX_PLUS_ONE_Count(int index) const { return get_QUEST_MAX_Count(index) + 1; }
    void set_QUEST_MAX_Count(int index, int count);
    bool getM_isCallbackReceivedQstUpdt() const { return m_isCallbackReceivedQstUpdt; }
    void setM_isCallbackReceivedQstUpdt(bool received) { m_isCallbackReceivedQstUpdt = received; }
    bool getM_isNeedPopLevUp() const { return m_isNeedPopLevUp; }
    void setM_isNeedPopLevUp(bool needed) { m_isNeedPopLevUp = needed; }
    bool CreateQuest(int slot, int number);
    bool ResetQuest(int slot, int number);
    bool Find_Next_Quest(int slot);
    void ReActiveExtraQuest() { reactivateFrom(quest_slot::kFirstExtra); }
    void ReActiveEventQuest() { reactivateFrom(quest_slot::kLastExtra); }
    void ReActiveDailyQuest() { reactivateFrom(quest_slot::kEvent); }
    int quest_get(int) const { return 0; }
    void clearListQuest() {}

    // Progress
    // Reports a game event. A deferred report only refreshes the dials; it reaches the server later.
    void Change_Quest_Value(QUEST_KIND kind, int value, int amount = 1, bool defer = false);
    void Change_Quest_Value_M(QUEST_KIND kind, int value, int amount);
    // After an activity save: sends the gold and experience that were reported deferred. They are already counted.
    void sendDeferredProgress();
    // The id, threshold and summing rules; `index` and `condition` count from 0. True when the quest changed.
    bool set_Change_Quest_Value(int index, int condition, int value, int amount);
    bool set_Change_Quest_Value_Up(int index, int condition, int value, int amount);
    bool set_Change_Quest_Value_Space(int index, int condition, int value, int amount);
    void ComputeQuest(int slot);
    // True when a clerk at its top level completed a condition and the update was sent.
    bool ReComputeQuest(int slot);
    void Check_Already_Complete(QUEST_KIND kind);
    void Check_Already_Complete_CQV(QUEST_KIND kind, QuestData* quest, int which);

    // Records and files
    void CreateQuestData(int slot);
    bool LoadQuestFile(int slot, int number);
    bool LoadExtraQuestFile(int slot, int number, int code);
    bool LoadEventQuestFile(int slot, int number, int line);
    bool LoadDailyQuestFile(int slot, int number, int day);
    bool LoadQuestMentFile(int slot, int number);
    void SetQuestData(int slot);
    void SetQuestMentData(int slot);
    static void parseStringToMtrl(std::vector<int>& numbers, const std::string& text);

    // Server exchange
    void request_quest_data();
    void request_quest_update(int slot);
    void request_quest_update_multi();
    void Response_OK(int slot, QuestAnswer answer);
    // The server refused an update: the slot goes back into play, and nothing is charged or paid.
    void Response_Failed(int slot);
    // The slots of the oldest batch update that is still unanswered; its reply carries no echo of them.
    std::set<int> takePendingBatch();
    void Change_Quest_Read(int slot);
    void Change_Quest_Complete(int slot);
    // Finish condition 1 or 2 with gems or for an advertisement. True when the update was sent.
    bool Update_Quest_Cash(int slot, int condition);
    bool Update_Quest_AD(int slot, int condition);

    // Tutorial
    bool LoadTutorialFile(int slot);
    SharedTable getTutorialRows() const { return m_tutorialRows; }
    bool IsTutorialQuest() const;
    // Either argument may be `tutorial::kAny`. With neither given, the last quest's reward is already outside it.
    bool IsOnTutorial(int quest = tutorial::kAny, int step = tutorial::kAny) const;
    bool IsOnTutorial(TutorialStep at) const { return IsOnTutorial(at.quest, at.step); }
    bool isEqualTutorialArrowStep(int quest, int arrowStep) const;
    bool isCompleteTutorial(int) const { return false; }
    bool HoldSubMenuForTutorial(int menu) const;
    bool HoldScrollForQuest(int list, int unused = 0) const;
    bool HoldTabForQuest(int tab) const;
    bool HoldVScrollForQuest(int list) const;
    bool HoldMenuInBtnForQuest(int type, int button) const;
    void set_tuto_sub_step(int step) { m_tuto_sub_step = step; }
    void set_tuto_sub_step(TutorialStep to) { m_tuto_sub_step = to.step; }
    void set_next_tuto_sub_step() { ++m_tuto_sub_step; }
    // Shows the guide text of the current step. `again` is true when the guide itself asks, after its last text.
    void SetTutorialGuide(bool again);
    void SetArrowPosition();
    void HideArrowPositon();
    void OpenTutorial(int slot);
    // The server refused this clerk's task: the tutorial asks for it again.
    void repeatTutorialTask(int clerkKey);
    void CodiArrowInfo(int, int) {}
    void showProgressTutorialLog() {}

    int m_tuto_sub_step = 0;
    int m_arrow_sub = 0;  // one of `tutorial::arrow`
    /// While set, the main menu's menu and visitor buttons do nothing.
    bool m_menuLocked = false;

    // Choice of new quests
    void make_next_quest();
    int get_Last_Extra_Quest_level(int level) const;
    bool Find_Next_ExtraQuest(int slot);
    bool Find_Next_EventQuest(int slot);
    bool Find_Next_DailyQuest(int slot);
    bool checkOpenQuest(int index) const;

    // Icon column
    int add_quest_icon_slot(int slot);
    int get_quest_icon_slot(int slot) const;
    bool delete_quest_icon_slot(int slot);
    void clear_quest_icon_slot() { m_iconOrder.fill(0); }
    void QuestShiftDown();
    void QuestShiftDown_Complete();
    void QuestShiftDown_eve();
    void QuestShiftUp();
    int getCurrentPage() const { return m_page; }
    void PageChange();
    void PageChangeUp();
    void ShowMenuQuest(bool withDials);
    void ShowMenuQuest(int slot, bool withDial, bool unused);
    void ShowMenuQuestDial(int slot);
    void HideMenuQuest();
    void HideMenuQuest(int slot);
    void StopHideMenuQuest() { HideMenuQuest(); }
    void HideMenuQuestDial();
    void HideMenuQuestDial(int slot);
    void MenuQuestVisible(bool visible);
    void MenuQuestVisible(int slot, bool visible);
    void ShowLimitBalloon() {}
    void HideLimitBalloon() {}

    // Story quests that wait on the map
    void showNewQuestOnNpc();
    void showNewQuestOnMapBtn();
    // True when such a quest has no giver on this map.
    bool showPopupPapaNotHere();

    // Windows
    void OpenQuestIconMenu(int slot);
    void OpenQuestMenu(int slot);
    void OpenStoryQuestMenu(int slot);
    void OpenEpisodeMenu(int slot);
    void OpenNpcTalk(int slot);
    void OpenReward(int slot);

private:
    // A quest line taken from one of the schedules.
    struct Line {
        StoryType type;
        int episode;
        int length;
    };
    // Which icons stay where they are when the column makes room at its top.
    enum class Pinned { Nothing, EventQuest, EventAndComplete };

    void reactivateFrom(int firstSlot);
    void hurryIfStarting();
    void runStateMachine();
    void step(int slot);
    void chooseLine(int slot);
    void loadLine(int slot);
    void bringToLife(int slot);
    void passGate(int slot);
    bool meetsGate(int slot) const;
    void activateStoryQuest(int slot);
    void checkCompletion(int slot);
    void watchCompletion(int slot);
    void reload(int slot);

    bool collectReport(QUEST_KIND kind, int value, int amount);
    bool applyReport(int slot, int condition, QUEST_KIND kind, int value, int amount);
    bool loadFile(int slot, int number, const std::string& name);

    void waitForServer(int slot, QuestState next);
    bool payForCondition(int slot, int condition, QuestState payment);
    void moveToNextQuest(int slot);
    void endLine(int slot);
    void takeNextState(int slot);
    void settlePayment(int slot);
    void refreshQuestMarks();

    bool tutorialGatesApply() const;
    int tutorialQuestNumber() const { return slotData(quest_slot::kTutorial).s_cur_quest_num; }
    void openTutorialQuest(int slot);
    void catchUpWithTutorial();
    void prepareGuide();
    // False when the arrow has nothing to point at.
    bool pointArrow();

    std::optional<Line> nextExtraLine(const char* logFormat) const;
    // The line of a daily or event row; none for a row of period 0, which offers no quest.
    static std::optional<Line> scheduledLine(StoryType type, const ScheduledQuestInfo* row);
    // Starts the line in the slot, or marks the slot retired when there is none.
    bool switchLine(int slot, const std::optional<Line>& line);

    void shiftDown(Pinned pinned);
    void placeIcon(int slot, int position);
    int lastPage() const;
    void showPage(int page);
    void attachIcon(int slot, bool withDial);
    void discardIcon(int slot);
    // Also closes the gap that it leaves in the column.
    void dropIcon(int slot);
    void refreshDial(int slot);
    static void markGiver(const QuestData& quest);
    // The story quests whose level the player has reached; marks the others as waiting. None in the tutorial or on
    // a visit.
    std::vector<const QuestData*> reachedStoryQuests();

    std::array<QuestStateData, quest_slot::kCount> m_quest_state;
    std::array<std::optional<int>, quest_slot::kCount> m_lineLength;
    std::array<SharedTable, quest_slot::kCount> m_questFiles;
    SharedTable m_tutorialRows;

    float m_tickTime = 0;
    int m_ticksSinceRun = 0;
    int m_tickGap = 1;
    int m_ticksSinceLaunch = 0;
    bool m_started = false;
    EpShopSet m_episodeShopSet;
    bool m_fastStart = false;
    bool m_activityResent = false;
    bool m_extraQuestsAllowed = true;
    bool m_isCallbackReceivedQstUpdt = true;
    bool m_isNeedPopLevUp = false;

    std::set<int> m_changedSlots;
    std::set<int> m_deferredSlots;
    std::map<QUEST_KIND, int> m_deferredThisRun;
    std::deque<std::set<int>> m_pendingBatches;

    std::array<int, quest_slot::kCount> m_iconOrder{};
    int m_page = 0;
    Weak<PopupQuest> m_openWindow;
    Ref<UITutorialGuide> m_guide;
    Ref<UIArrowAni> m_arrow;
};
