// The quest book without a screen or a server: the tests give its answers themselves.
#include "game/data/quest/QuestBook.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "game/core/ZamUtility.h"
#include "game/core/cZamPlistManager.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/items/MtrlInven.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestSchedules.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/NpcManager.h"
#include "tests/support/BakedTables.h"

namespace {

using namespace quest_slot;
using enum QUEST_KIND;
using testing::ElementsAre;

QuestBook& book() { return *QuestBook::getInstance(); }
ZamGameData& player() { return *ZamGameData::sharedData(); }
QuestState stateOf(int slot) { return book().slotData(slot).state; }

// A quest that has been read and is running, with one condition.
QuestCondition& giveQuest(int slot, QUEST_KIND kind, int target, int count) {
    // Creates the quest object that the lines below fill in through data.quest, so it comes first.
    book().CreateQuest(slot, 1);
    QuestStateData& data = book().slotData(slot);
    data.s_cur_quest_num = 1;
    data.live = true;
    // Setting Running by hand skips the loading and the level gate, so a test can report progress
    // at once.
    data.state = QuestState::Running;
    data.quest->slot = slot;
    // Progress reaches a quest once it has been read; with 0 here the reports would pass it by.
    data.quest->readFlag = 1;
    // Conditions are numbered from 1. The whole condition is replaced, so nothing remains from an
    // earlier quest in the slot.
    data.quest->condition(1) = {.kind = kind, .target = target, .count = count, .gemPrice = 3, .progress = 0};
    return data.quest->condition(1);
}

// Runs the book, confirming every update at once.
void play(int ticks) {
    // A quest moves through its states over several updates, hence the generous tick counts of the
    // callers. The answers come after the update, so a slot that starts waiting in one tick is
    // confirmed before the next.
    for (int tick = 0; tick < ticks; ++tick) {
        book().quest_update(0.5f);
        for (int slot : all()) {
            if (stateOf(slot) == QuestState::WaitForServer) book().Response_OK(slot, QuestAnswer::Taken);
        }
    }
}

void finishTutorial(int level) {
    // The level comes first because it decides which quests StartQuest() and the updates open once
    // the tutorial is over.
    player().setM_level(level);
    giveQuest(kTutorial, FinishTaskWithGems, kTutorialQuestTarget, 1);
    // giveQuest() left the number at 1. The reward has to belong to the last tutorial quest, or it
    // would lead to the next one instead of ending the tutorial.
    book().slotData(kTutorial).s_cur_quest_num = tutorial::kLastQuest;
    book().Response_OK(kTutorial, QuestAnswer::Rewarded);
    book().StartQuest();
    play(40);
}

void startAfterTutorial(int level) {
    // The quests are chosen from these tables, so they are loaded before the tutorial ends.
    sandbox::loadTables();
    finishTutorial(level);
}

std::vector<int> extraEpisodes() {
    std::vector<int> episodes;
    for (int slot = kFirstExtra; slot <= kLastExtra; ++slot) {
        // The state is asked before the quest is used, as a slot without a quest returns a null
        // pointer. Episodes come out in slot order, which the ElementsAre checks rely on.
        if (book().slotData(slot).isInPlay()) episodes.push_back(book().get_cur_quest(slot)->s_episode_num);
    }
    return episodes;
}

TEST(QuestProgress, FollowsTheRuleOfEachKind) {
    const struct {
        QUEST_KIND kind;
        int target, count;
        std::vector<int> reports, progress;
    } cases[]{
        {StartTask, 5, 2, {4, -1, 5, 5, 5}, {0, 0, 1, 2, 2}},
        {StartTask, kAnyQuestTarget, 9, {4, -1, -2}, {1, 2, 3}},
        {BuyFurniture, kTutorialQuestTarget, 1, {30, -2}, {0, 1}},
        {HoldGold, 1000, 1, {999, 1000}, {0, 1}},
        {SpendGold, 500, 1, {200, 200, 200}, {0, 0, 1}},
    };
    // With target 5 and count 2, the reports 4 and -1 are passed over, and a third 5 adds nothing
    // beyond the count. HoldGold needs one report that reaches its target, so 999 is not enough,
    // whereas SpendGold adds its reports up: 200 + 200 + 200 passes 500 at the third.
    for (const auto& c : cases) {
        const QuestCondition& condition = giveQuest(kFirstExtra, c.kind, c.target, c.count);
        std::vector<int> progress;
        for (int value : c.reports) {
            // The same value under a foreign kind comes first; if the kind were ignored, the
            // progress would run ahead of the expected list.
            book().Change_Quest_Value(CleanTrash, value);
            book().Change_Quest_Value(c.kind, value);
            progress.push_back(condition.progress);
        }
        EXPECT_EQ(progress, c.progress) << static_cast<int>(c.kind);
    }
}

// A material quest counts pickups: a pickup of three counts once, and a pickup of another material not at all.
TEST(QuestProgress, AMaterialPickupCountsOnceWhateverItsAmount) {
    cZamPlistManager::GetInstance()->setTable(Table::Mtrl, {{{"mtrlNum", "5"}}, {{"mtrlNum", "6"}}});
    const QuestCondition& condition = giveQuest(kFirstExtra, GainMaterial, 5, 3);
    MtrlInven& materials = *MtrlInven::getInstance();
    // The inventory reports the pickup to the book by itself; the test never calls
    // Change_Quest_Value().
    materials.add(5, 3);
    materials.add(6, 2);
    EXPECT_EQ(std::pair(condition.progress, materials.amountOf(5)), std::pair(1, 3));
    materials.add(5, 1);
    EXPECT_EQ(std::pair(condition.progress, materials.amountOf(5)), std::pair(2, 4));
}

// Opening the quest window completes a furniture quest whose kind the player owns already, read or not.
TEST(QuestProgress, OwnedFurnitureCompletesAFurnitureQuestWhenTheWindowOpens) {
    // The quest target is compared with the Kind and not with the ObjectNum: object 50 is what
    // completes the quest with target 60.
    cZamPlistManager::GetInstance()->setTable(Table::Furnitures,
                                              {{{"ObjectNum", "50"}, {"Kind", "60"}, {"category", "9"}},
                                               {{"ObjectNum", "51"}, {"Kind", "2"}, {"category", "2"}}});
    FurnitureInven::getInstance()->set(true, 1, 50, 1, 0);
    FurnitureInven::getInstance()->add(0, 51, 0, 1);
    const struct {
        int slot, target;
        bool completes;
    } cases[]{{kFirstExtra, 60, true},
              {kFirstExtra + 1, 2, false},
              {kFirstExtra + 2, 61, false},
              {kFirstExtra + 3, kAnyQuestTarget, false}};
    // Target 2 is the kind of object 51 and still does not complete, target 61 is not owned, and a
    // quest for any furniture is not completed by pieces owned before.
    for (const auto& c : cases) {
        giveQuest(c.slot, BuyFurniture, c.target, 2);
        book().get_cur_quest(c.slot)->readFlag = 0;
    }
    book().Check_Already_Complete(BuyFurniture);
    for (const auto& c : cases) {
        const QuestData& quest = *book().get_cur_quest(c.slot);
        // One owned piece fills the whole count of 2, and the completed quest becomes read as
        // well.
        EXPECT_EQ(quest.condition(1).progress, c.completes ? 2 : 0) << "target " << c.target;
        EXPECT_EQ(quest.readFlag, c.completes ? 1 : 0) << "target " << c.target;
    }
    EXPECT_THAT(book().takePendingBatch(), ElementsAre(kFirstExtra));
}

TEST(QuestProgress, ReachesOnlyReadQuestsInPlayAndSendsThemInOneBatch) {
    // Five equal quests, of which the next lines shut out three, each for another reason: 5 is
    // unread, 6 waits for its level and 7 already shows its reward. That leaves 4 and 8.
    for (int slot = 4; slot <= 8; ++slot) giveQuest(slot, CleanTrash, kAnyQuestTarget, 1);
    book().get_cur_quest(5)->readFlag = 0;
    book().slotData(6).waitingForLevel = true;
    book().slotData(7).state = QuestState::RewardOpen;
    book().Change_Quest_Value(CleanTrash, 1);

    EXPECT_THAT(book().takePendingBatch(), ElementsAre(4, 8));
    EXPECT_EQ(stateOf(4), QuestState::WaitForServer);
    // The condition is met locally, but the quest does not count as done until the server has
    // confirmed it.
    EXPECT_FALSE(book().IsQuestOK(4));
    book().Response_OK(4, QuestAnswer::Taken);
    EXPECT_EQ(stateOf(4), QuestState::Check);
    EXPECT_TRUE(book().IsQuestOK(4));
}

TEST(QuestProgress, DeferredGoldCountsOnceEvenAcrossARestart) {
    // Stored before this test first touches the book, so that StartQuest() finds it and the new
    // 300 are added to it, giving 340.
    settings().setInt("SAVE_QUEST_GOLD", 40);  // left by the run before
    const QuestCondition& condition = giveQuest(kFirstExtra, EarnGold, 1000, 1);
    book().StartQuest();
    // The last argument defers the gold: it goes into the settings and no update is queued yet.
    book().Change_Quest_Value(EarnGold, 300, 1, true);
    EXPECT_EQ(settings().getInt("SAVE_QUEST_GOLD"), 340);
    EXPECT_THAT(book().takePendingBatch(), testing::IsEmpty());

    book().sendDeferredProgress();
    // The second call has nothing left to send. Counting the gold again would make the sum 680.
    book().sendDeferredProgress();
    EXPECT_EQ(condition.sum, 340);
    // The slot is sent although 340 is far from the target of 1000, so the server learns of
    // partial sums too. Taking the batch also empties it.
    EXPECT_THAT(book().takePendingBatch(), ElementsAre(kFirstExtra));
    EXPECT_THAT(book().takePendingBatch(), testing::IsEmpty());
}

// A touch of a clerk-level quest that no owned clerk can advance any more completes it; one that a clerk can still
// reach opens its menu.
TEST(QuestProgress, AClerkLevelQuestThatCannotAdvanceCompletesAtATouch) {
    sandbox::loadTables();
    NpcInven& clerks = *NpcInven::getInstance();
    const auto topLevel = [](int id) { return NpcManager::getInstance()->getItemByNpcID(id)->level_exp; };
    clerks.addInvenCat(21, topLevel(21), Place::Salon);
    // One level below the top, so this clerk can still advance and keeps the quests that accept it
    // open.
    clerks.addInvenCat(31, topLevel(31) - 1, Place::Salon);
    const auto touch = [](int conditionNumber, int target) {
        // Condition 1 starts as an unfinished CleanTrash. When the clerk condition is put in
        // second place, the first remains open, and the touch still completes the clerk condition.
        giveQuest(kFirstExtra, CleanTrash, kAnyQuestTarget, 1);
        QuestCondition& condition = book().get_cur_quest(kFirstExtra)->condition(conditionNumber);
        condition = {.kind = LevelUpClerk, .target = target, .count = 2, .progress = 0};
        const bool completed = book().ReComputeQuest(kFirstExtra);
        EXPECT_EQ(condition.progress, completed ? 2 : 0);
        EXPECT_EQ(stateOf(kFirstExtra), completed ? QuestState::WaitForServer : QuestState::Running);
        return completed;
    };
    // Clerk 21 is at the top and completes in either place. Clerk 31 has a level to go, and clerk
    // 41 is not owned, which does not count as unable to advance. Target 0 means every clerk, so
    // clerk 31 holds it back too.
    const struct {
        int conditionNumber, target;
        bool completes;
    } cases[]{{1, 21, true}, {2, 21, true}, {1, 31, false}, {1, 41, false}, {1, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(touch(c.conditionNumber, c.target), c.completes) << c.conditionNumber << " " << c.target;

    // Brings the last clerk to its top level; now the target 0, refused above, completes.
    clerks.setLevelUpQm(31, 0, topLevel(31));
    EXPECT_TRUE(touch(1, 0)) << "every clerk at the top";
}

TEST(QuestPayment, TakesTheGemsOnlyWhenTheServerAgrees) {
    player().setCash(10);
    QuestCondition& condition = giveQuest(kFirstExtra, CleanTrash, kAnyQuestTarget, 5);
    condition.progress = 2;

    ASSERT_TRUE(book().Update_Quest_Cash(kFirstExtra, 1));
    // A refusal changes neither progress nor gems and returns the quest to Check, from where the
    // same purchase can be tried again.
    book().Response_Failed(kFirstExtra);
    EXPECT_EQ(std::tuple(condition.progress, player().getM_cash(), stateOf(kFirstExtra)),
              std::tuple(2, 10, QuestState::Check));

    ASSERT_TRUE(book().Update_Quest_Cash(kFirstExtra, 1));
    book().Response_OK(kFirstExtra, QuestAnswer::Taken);
    // The price of 3 is paid once for the whole condition, 10 - 3 = 7, although three of its five
    // steps were missing.
    EXPECT_EQ(player().getM_cash(), 7);
    EXPECT_TRUE(book().IsQuestOK(kFirstExtra));
    // A condition that is already met cannot be bought, so no second payment starts.
    EXPECT_FALSE(book().Update_Quest_Cash(kFirstExtra, 1));

    book().slotData(kFirstExtra).goTo(QuestState::RewardOpen);
    // Claims the reward before the server has answered; the refusal on the next line has to take
    // the claim back.
    book().Change_Quest_Complete(kFirstExtra);
    book().Response_Failed(kFirstExtra);
    EXPECT_FALSE(book().get_cur_quest(kFirstExtra)->isRewardTaken()) << "the reward can be claimed again";
    EXPECT_EQ(stateOf(kFirstExtra), QuestState::Check);
}

TEST(QuestGate, AStoryQuestWaitsForItsLevelAndOnceCompleteForItsWindow) {
    player().setM_level(7);
    QuestCondition& condition = giveQuest(kCompanyStory, CleanTrash, kAnyQuestTarget, 1);
    QuestStateData& data = book().slotData(kCompanyStory);
    data.storyType = StoryType::Story;
    // giveQuest() set Running, which lies behind the gate. Active puts the quest in front of it,
    // so the updates have to check level 8 against the player's 7.
    data.state = QuestState::Active;
    data.quest->level = 8;
    book().StartQuest();
    play(6);
    EXPECT_EQ(stateOf(kCompanyStory), QuestState::Active);
    EXPECT_TRUE(data.waitingForLevel);
    // A quest held by its level does not count as live.
    EXPECT_EQ(book().get_live_quest_count(), 0);

    player().setM_level(8);
    play(2);
    EXPECT_EQ(stateOf(kCompanyStory), QuestState::Running);
    EXPECT_EQ(book().get_live_quest_count(), 1);
    // Completes the condition by hand, without a report or a server answer, to look just at what
    // the updates do with a finished story quest.
    condition.progress = condition.count;
    condition.done = true;
    play(10);
    EXPECT_EQ(stateOf(kCompanyStory), QuestState::Running) << "until the window's reward button";
    // The updates have noticed the completion, so it is the window and not a missed check that
    // keeps the quest in Running.
    EXPECT_TRUE(data.completionSeen);
}

TEST(QuestSelection, OpensTheStoriesAndTheExtraQuestsOfTheLevelAfterTheTutorial) {
    startAfterTutorial(6);
    EXPECT_FALSE(book().IsTutorialQuest());
    EXPECT_EQ(stateOf(kHomeStory), QuestState::Running);
    EXPECT_EQ(stateOf(kCompanyStory), QuestState::Running);
    EXPECT_THAT(extraEpisodes(), ElementsAre(601, 602));

    // 602 asks for a clerk, and the daily and event quests for level 12.
    EXPECT_EQ(book().get_live_quest_count(), 3);
    // Owning a clerk is enough for 602 to pass its opening condition during the next updates.
    NpcInven::getInstance()->addInvenCat(41, 1, Place::Home);
    play(4);
    EXPECT_EQ(book().get_live_quest_count(), 4);

    player().setM_level(12);
    book().ReActiveExtraQuest();
    play(20);
    // The lines of level 6 keep their slots when the level rises; 1201 takes the next one.
    EXPECT_THAT(extraEpisodes(), ElementsAre(601, 602, 1201));
    EXPECT_EQ(stateOf(kEvent), QuestState::Running);
    // The daily line is picked by weekday, so its episode number is worked out from the player's
    // date and not written as a constant.
    EXPECT_EQ(book().get_cur_quest(kDaily)->s_episode_num, quest_episode::kDailyFactor + ZamGameData::get_DayOfWeek());
    EXPECT_EQ(stateOf(kDaily), QuestState::Running);
}

TEST(QuestSelection, ARewardLeadsToTheNextQuestTheNextLineOrRetirement) {
    startAfterTutorial(5);
    const auto finish = [](int slot) {
        book().Response_OK(slot, QuestAnswer::Rewarded);
        play(10);
    };
    finish(kFirstExtra);
    // The line has a second quest, so the first reward stays within it and moves the number from 1
    // to 2.
    EXPECT_EQ(book().get_cur_quest(kFirstExtra)->questNumber, 2);
    // Raised before the reward: the line ends with this quest, and the slot picks its next line by
    // the level it finds then, here 701.
    player().setM_level(7);
    finish(kFirstExtra);
    EXPECT_THAT(extraEpisodes(), ElementsAre(701));
    EXPECT_EQ(book().get_cur_quest(kFirstExtra)->title, "換個心情");

    finish(kDaily);
    EXPECT_EQ(stateOf(kDaily), QuestState::Retired);
    // Jumps to the line's last quest so that one reward ends it. The maximum is stored by a
    // zero-based index, hence the slot less 1.
    book().slotData(kHomeStory).s_cur_quest_num = book().get_QUEST_MAX_Count(kHomeStory - 1);
    finish(kHomeStory);
    EXPECT_EQ(stateOf(kHomeStory), QuestState::Retired);
}

TEST(QuestSelection, ADayWithoutDailyQuestsRetiresItsSlotButKeepsTheExtraSlotsOpen) {
    sandbox::loadTables();
    PlistTable noQuests;
    // One row for each weekday, so the outcome does not depend on the day the test runs.
    for (int day = 1; day <= 7; ++day) {
        noQuests.push_back(
            {{"lev", "5353"}, {"line", "1"}, {"count", "1"}, {"period", "0"}, {"dayofweek", std::to_string(day)}});
    }
    // Has to follow loadTables(), which would put the usual daily table back. For the same reason
    // finishTutorial() is called directly and not through startAfterTutorial(), which loads the
    // tables again.
    cZamPlistManager::GetInstance()->setTable(Table::DailyQuest, noQuests);
    finishTutorial(6);
    EXPECT_THAT(extraEpisodes(), ElementsAre(601, 602));
    EXPECT_TRUE(book().slotData(kDaily).retired);
    EXPECT_EQ(book().get_cur_quest(kDaily), nullptr);
    EXPECT_EQ(book().get_cur_quest(kEvent), nullptr);

    // No level-up window has reopened them: the passes that stopped at the daily slot left them open.
    player().setM_level(12);
    play(20);
    EXPECT_THAT(extraEpisodes(), ElementsAre(601, 602, 1201));
}

// The server renews the event slot when a new period begins: the line starts again from its first quest.
TEST(QuestSelection, ARenewedEventStartsItsLineAgainAndItsLastRewardRetiresIt) {
    sandbox::loadTables();
    cZamPlistManager::GetInstance()->setTable(Table::EventQuest,
                                              {{{"lev", "4242"}, {"line", "1"}, {"count", "3"}, {"period", "3"}}});
    // Level 12, because the event quests do not open below it.
    finishTutorial(12);
    // Stops the test here if the slot is empty, before the next line goes through the pointer.
    ASSERT_NE(book().get_cur_quest(kEvent), nullptr);
    EXPECT_EQ(book().get_cur_quest(kEvent)->s_episode_num, 1'000'003);
    book().Response_OK(kEvent, QuestAnswer::Rewarded);
    play(10);
    EXPECT_EQ(book().slotData(kEvent).s_cur_quest_num, 2);

    // The slot stands at quest 2 now, so a return to 1 shows the restart.
    book().Response_OK(kEvent, QuestAnswer::RenewEvent);
    play(10);
    EXPECT_EQ(book().slotData(kEvent).s_cur_quest_num, 1);
    EXPECT_EQ(book().get_cur_quest(kEvent)->s_episode_num, 1'000'003);
    EXPECT_FALSE(book().slotData(kEvent).retired);

    // The reward of the line's last quest marks the line ended and retires the slot until the server renews it.
    book().slotData(kEvent).s_cur_quest_num = 3;
    book().Response_OK(kEvent, QuestAnswer::Rewarded);
    // Checked without another tick: the answer itself retires the slot.
    EXPECT_EQ(stateOf(kEvent), QuestState::Retired);
    EXPECT_EQ(book().get_cur_quest(kEvent)->renewal, QuestRenewal::LineEnded);
}

TEST(QuestFiles, ReadLevelRewardsAndLetALaterRowWin) {
    const std::string folder = files().filesDirectory() + "Plist/";
    std::filesystem::create_directories(folder);
    const auto row = [](const char* title, const char* key, const char* value) {
        return PlistValue(
            PlistDict{{"story_no", std::string("1")}, {"story_title", std::string(title)}, {key, std::string(value)}});
    };
    // Both rows describe story 1. The second replaces the title and adds a level, while the
    // rewards of the first remain, so rows are merged key by key.
    ZamUtility::saveListAsXml(folder + "story_quest1203.plist",
                              {row("first", "sort_rwd", "10,100^15,0^20,200"), row("second", "level", "3")});
    giveQuest(kFirstExtra, None, 0, 0);
    book().set_QUEST_MAX_Count(kFirstExtra - 1, 2);
    // There is no file for episode 1204. The load reports false and marks the slot, which stays
    // usable for the next attempt.
    EXPECT_FALSE(book().LoadExtraQuestFile(kFirstExtra, 1, 1204));
    EXPECT_EQ(stateOf(kFirstExtra), QuestState::LoadFailed);

    ASSERT_TRUE(book().LoadExtraQuestFile(kFirstExtra, 1, 1203));
    const QuestData& quest = *book().get_cur_quest(kFirstExtra);
    EXPECT_EQ(quest.title, "second");
    // Each pair in sort_rwd is an upper level and its reward: up to 10 gives 100, 11 to 15
    // nothing, 16 to 20 gives 200. Level 0 and levels past the last bound get 0.
    for (auto [level, reward] : {std::pair{0, 0}, {1, 100}, {10, 100}, {11, 0}, {16, 200}, {20, 200}, {21, 0}}) {
        EXPECT_EQ(quest.rewardForLevel(level), reward) << level;
    }

    // The maximum of 2 allows a second quest, but the file has no row for story 2. The slot then
    // retires, unlike after a missing file.
    book().slotData(kFirstExtra).s_cur_quest_num = 2;
    book().LoadExtraQuestFile(kFirstExtra, 2, 1203);
    EXPECT_EQ(stateOf(kFirstExtra), QuestState::Retired);
}

TEST(QuestSelection, AGoldOpeningIsComparedWithAllTheGold) {
    const std::string folder = files().filesDirectory() + "Plist/";
    std::filesystem::create_directories(folder);
    ZamUtility::saveListAsXml(folder + "story_quest1205.plist",
                              {PlistValue(PlistDict{{"story_no", std::string("1")},
                                                    {"quest_condition01", std::string("3")},
                                                    {"quest_condition_target01", std::string("0")},
                                                    {"quest_condition_value01", std::string("5000000000")}})});
    giveQuest(kFirstExtra, None, 0, 0);
    book().set_QUEST_MAX_Count(kFirstExtra - 1, 1);
    ASSERT_TRUE(book().LoadExtraQuestFile(kFirstExtra, 1, 1205));
    // 705'032'704 is what remains of 5'000'000'000 in 32 bits (less 4'294'967'296). A narrowed
    // comparison would open the quest at that amount; the real bound is reached at exactly five
    // thousand million.
    for (auto [gold, opens] :
         {std::pair<std::int64_t, bool>{705'032'704, false}, {4'999'999'999, false}, {5'000'000'000, true}}) {
        player().setGold(gold);
        EXPECT_EQ(book().checkOpenQuest(kFirstExtra - 1), opens) << gold;
    }
}

TEST(QuestColumn, MakesRoomAtTheTopAroundTheEventIconAndPagesInACircle) {
    for (int slot : {kEvent, 5, 7}) book().add_quest_icon_slot(slot);
    const auto positions = [] {
        return std::vector{book().get_quest_icon_slot(kEvent), book().get_quest_icon_slot(5),
                           book().get_quest_icon_slot(7)};
    };
    book().QuestShiftDown();
    // The event icon holds place 1, so the gap opens at place 2 and the other icons move one
    // further down.
    EXPECT_THAT(positions(), ElementsAre(1, 3, 4));
    book().QuestShiftUp();
    EXPECT_THAT(positions(), ElementsAre(1, 2, 3));

    // Seven running quests fill more than one page, so there is something to turn.
    for (int slot = 4; slot <= 10; ++slot) giveQuest(slot, CleanTrash, kAnyQuestTarget, 1);
    book().PageChangeUp();
    // Going up from page 0 leads to the last page, 2, and one step forward from there returns to
    // 0.
    EXPECT_EQ(book().getCurrentPage(), 2);
    book().PageChange();
    EXPECT_EQ(book().getCurrentPage(), 0);
}

TEST(TutorialGates, HoldMenusByQuestAndEndWithTheLastCondition) {
    QuestCondition& condition = giveQuest(kTutorial, FinishTaskWithGems, kTutorialQuestTarget, 1);
    // Menu 1 is held throughout, menu 2 is released just for quest 4 and menu 3 just for quest 3.
    // The loop leaves the slot at the last quest, which the checks below rely on.
    for (int quest = 1; quest <= tutorial::kLastQuest; ++quest) {
        book().slotData(kTutorial).s_cur_quest_num = quest;
        EXPECT_TRUE(book().HoldSubMenuForTutorial(1));
        EXPECT_EQ(book().HoldSubMenuForTutorial(2), quest != 4);
        EXPECT_EQ(book().HoldSubMenuForTutorial(3), quest != 3);
        EXPECT_EQ(book().HoldScrollForQuest(2), quest == 2);
    }
    player().setM_level(10);
    // Level 10 releases the menu even though the tutorial quest is still in its slot.
    EXPECT_FALSE(book().HoldSubMenuForTutorial(1));

    EXPECT_TRUE(book().IsOnTutorial());
    // The tutorial counts as over as soon as the last quest's condition is done, while its quest
    // stays in the slot until the reward; hence the two questions differ here.
    condition.done = true;
    EXPECT_FALSE(book().IsOnTutorial());
    EXPECT_TRUE(book().IsTutorialQuest());
}

}  // namespace
