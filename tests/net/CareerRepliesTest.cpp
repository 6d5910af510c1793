// The replies about clerks, quests and tasks.
#include <gmock/gmock.h>

#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/WorkInven.h"
#include "tests/support/BakedTables.h"
#include "tests/support/ScriptedServer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

QuestBook& book() { return *QuestBook::getInstance(); }

// The caller passes the rows joined by commas but without the outer array brackets, which are
// added here.
void receiveQuests(const std::string& entries) {
    receive(R"({"retCode":0,"rdata":"qstatus","data":[)" + entries + "]}");
}

TEST(ClerkReplies, LeaveExactlyOneClerkOfEachCategoryPlaced) {
    sandbox::loadTables();
    ScriptedServer server;
    // Set before the reply arrives, because the requests that answer it carry this id: each
    // expected body starts with 7.
    ZamGameData::sharedData()->setM_userID("7");
    ZamGameData::sharedData()->setSesskey("SESSION");
    receive(R"({"retCode":0,"rdata":"mynpc","data":[0,"",[],[[31,1,1,0,0,""],[32,1,1,0,0,""],[999,1,1,0,0,""],
                [111,0,1,0,0,""],[112,0,1,0,0,""],[21,0,1,0,0,""],[41,0,1,0,0,""],[42,1,3,0,0,"Doc"]]]})");
    std::vector<std::string> bodies;
    for (const auto& post : server.posts()) bodies.push_back(post.body);
    // ElementsAre fixes both the number and the order of the requests. Clerks 31 and 32 both
    // arrive with a 1, so 32 is sent with 0 and 31 stays. 111 and 21 are sent with 2 and 1, while
    // 112 and 41, which also came with 0, cause no request, nor does 999.
    EXPECT_THAT(bodies, ElementsAre(HasSubstr("[7,111,2]"), HasSubstr("[7,21,1]"), HasSubstr("[7,32,0]")));
    EXPECT_EQ(NpcInven::getInstance()->getInvenCatId(42)->name, "Doc");
}

TEST(QuestReplies, RestoreRenewAndRetireTheSavedSlots) {
    sandbox::loadTables();
    // A day that is never today: 3 gives 4, and 7 wraps round to 1. The daily row below is
    // therefore always out of date.
    const int otherDay = ZamGameData::get_DayOfWeek() % 7 + 1;
    receiveQuests(
        format("[1,0,4,1,1,0,1,9,1,0,0],[2,0,3,1,1,0,1,9,0,0,0],[3,0,15,1,1,1,1,9,1,0,0],[22,0,1,0,0,0,0,0,0,0,0],"
               "[-1,0,1,0,0,0,0,0,0,0,0],[19,1000009,1,0,0,0,0,0,0,0,0],[20,%d,1,1,1,0,0,0,1,0,0]",
               quest_episode::kDailyFactor + otherDay));
    EXPECT_FALSE(book().IsTutorialQuest());
    EXPECT_EQ(book().slotData(quest_slot::kHomeStory).state, QuestState::Choose);
    EXPECT_EQ(book().get_cur_quest(quest_slot::kHomeStory)->condition(1).progress, 1);
    EXPECT_TRUE(book().slotData(quest_slot::kCompanyStory).retired);
    EXPECT_TRUE(book().slotData(quest_slot::kEvent).retired) << "its period is past the schedule's";
    // The saved daily episode belonged to another day, so it has been replaced by today's.
    EXPECT_EQ(book().get_cur_quest(quest_slot::kDaily)->s_episode_num,
              quest_episode::kDailyFactor + ZamGameData::get_DayOfWeek());
}

TEST(QuestReplies, ThatAreRefusedLeaveNothingWaiting) {
    sandbox::loadTables();
    ZamGameData::sharedData()->setM_level(5);
    receiveQuests("[1,0,4,1,1,0,1,9,1,0,0],[2,0,1,1,0,0,1,9,0,0,0]");
    // Ten seconds of game time in half-second steps, so that the restored quests settle before a
    // value changes.
    for (int tick = 0; tick < 20; ++tick) book().quest_update(0.5f);
    const QuestStateData& story = book().slotData(quest_slot::kHomeStory);

    book().Change_Quest_Value(QUEST_KIND::StartTask, 10007);
    ASSERT_EQ(story.state, QuestState::WaitForServer);
    receive(R"({"retCode":1,"rdata":"qupdatem"})");
    // The refusal has to release the slot, or it would go on waiting for an answer that has
    // already come.
    EXPECT_EQ(story.state, QuestState::Check);

    ASSERT_TRUE(book().Update_Quest_Cash(quest_slot::kHomeStory, 2));
    receive(R"({"retCode":1,"rdata":"qupdate","rdata2":[2,0,1,1,1,1,1,9,0,2,0,0,-1]})");
    // The refused reply repeats the slot's values, yet condition 2 stays at 0.
    EXPECT_EQ(std::pair(story.state, story.quest->condition(2).progress), std::pair(QuestState::Check, 0));

    WorkInven::getInstance()->work_add({.clerkKey = 31, .furnitureKey = 5, .clerkState = CollectState::Requested});
    receive(R"({"retCode":1,"rdata":"npctaskcollect","rdata2":[7,5,1,30,31]})");
    // The refusal names clerk 31, whose work must survive it.
    EXPECT_NE(WorkInven::getInstance()->work_get_live(31), nullptr);

    ZamGameData::sharedData()->rewardedChallenges(ChallengeSet::Weekly) = {1, 4};
    receive(R"({"retCode":1,"rdata":"challengereward","rdata2":[1],"sdata":["t",5,5,5,5,5]})");
    // The refusal drops 4 from the list and keeps 1. The fives in sdata are not booked, so the
    // gold stays at 0.
    EXPECT_THAT(ZamGameData::sharedData()->rewardedChallenges(ChallengeSet::Weekly), ElementsAre(1));
    EXPECT_EQ(ZamGameData::sharedData()->getM_gold(), 0);
}

}  // namespace
