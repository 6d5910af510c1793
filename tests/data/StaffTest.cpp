// Clerks, their tasks and rewards, the countdown of their work, part-time orders and rooms.
#include <gmock/gmock.h>

#include "game/core/Text.h"
#include "game/core/TilePos.h"
#include "game/core/cZamPlistManager.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/staff/AlbaManager.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/NpcManager.h"
#include "game/data/staff/TaskManager.h"
#include "game/data/staff/TrainingInven.h"
#include "game/data/staff/WorkInven.h"
#include "game/data/staff/WorkPointDataManager.h"
#include "game/data/world/RoomDataManager.h"
#include "tests/ui/Stage.h"

namespace {

using testing::ElementsAre;

// Drives the shared clerk, work, task, part-time and room objects through their public calls and
// compares the results with figures worked out by hand. Where a test needs a catalogue, it first
// puts a few rows into the store with setTable or setClerks and only then asks, because the
// answers come from those rows. The player's place, level and work level are shared state that
// some results depend on, so they are set before the call under test. Checks on totals and whole
// lists also count on the singletons starting out empty.
ZamGameData& player() { return *ZamGameData::sharedData(); }
NpcInven& clerks() { return *NpcInven::getInstance(); }
WorkInven& works() { return *WorkInven::getInstance(); }

// A table from its keys and a comma-free text of values for each row.
void setTable(Table slot, const char* keys, std::initializer_list<const char*> rows) {
    PlistTable table;
    for (const char* values : rows) {
        PlistRow& row = table.emplace_back();
        // Cells are split at spaces, so a value may contain commas, as the grid of the rooms does,
        // but never a space.
        const std::vector<std::string> cells = splitText(values, " ");
        // The right side is evaluated before the key is inserted, so row.size() is the index of
        // the current key: 0 for the first, 1 for the second. Keys must not repeat, or the index
        // would stop growing. A row with too few values throws from at(), and surplus values are
        // ignored.
        for (const std::string& key : splitText(keys, " ")) row[key] = cells.at(row.size());
    }
    cZamPlistManager::GetInstance()->setTable(slot, table);
}

// Clerks 21, 22 and 23 share category 2, which the placement test needs. 22 and 23 have buy_tp 4
// and stay out of the lists until owned. 41 has where 0 and is listed for both the Salon and Home.
void setClerks() {
    setTable(
        Table::Npc, "npc_id npc_category where limit_level buy_tp grade reward_rate upgrade_bonus",
        {"21 2 2 1 0 0 0 10", "22 2 2 9 4 1 50 10", "23 2 2 8 4 2 50 10", "31 3 1 5 1 0 0 10", "41 4 0 7 1 0 0 10"});
}

// Keeps the order of the list, so ElementsAre on the result checks the sorting as well as the
// contents.
template <class List, class Record>
std::vector<int> numbers(const List& records, int Record::*field) {
    std::vector<int> values;
    for (const Record* record : records) values.push_back(record->*field);
    return values;
}

TEST(TaskReward, AppliesTheClerkFurnitureGradeAndCareerBonuses) {
    setClerks();
    clerks().addInvenCat(21, 3, Place::Salon);
    const InvenNpcInfo* graded = clerks().addInvenCat(22, 1, kNotPlaced);
    // The second task carries gold too; its expected 200 shows that a reward in xp takes the place
    // of the gold.
    const TaskData gold{.reward_gold = 1000, .reward_xp = 0}, exp{.reward_gold = 1000, .reward_xp = 200};
    const struct {
        const TaskData* task;
        int clerkLevel, furnitureLevel;
        const InvenNpcInfo* clerk;
        Place place;
        // At Home, levels 6 and 26 raise 1000 to 1750, and the graded clerk raises it to 1800. In
        // the Salon the work level counts: 1, 2, 3 and 9 give 3, 5, 7 and 10 percent, but player
        // level 3 gives nothing. A null task pays 0.
        int level, workLevel, reward;
    } cases[]{
        {&gold, 0, 0, nullptr, Place::Home, 8, 2, 1000},  {&exp, 1, 1, nullptr, Place::Home, 8, 2, 200},
        {&gold, 6, 26, nullptr, Place::Home, 8, 2, 1750}, {&gold, 1, 1, graded, Place::Home, 8, 2, 1800},
        {&gold, 1, 1, nullptr, Place::Salon, 3, 1, 1000}, {&gold, 1, 1, nullptr, Place::Salon, 8, 1, 1030},
        {&gold, 1, 1, nullptr, Place::Salon, 8, 2, 1050}, {&gold, 1, 1, nullptr, Place::Salon, 8, 3, 1070},
        {&gold, 1, 1, nullptr, Place::Salon, 8, 9, 1100}, {nullptr, 1, 1, nullptr, Place::Home, 8, 2, 0},
    };
    for (const auto& c : cases) {
        // Place, level and work level aren't arguments of getFinalReward, so they have to be set
        // on the player before each call.
        player().m_place = c.place;
        player().setM_level(c.level);
        player().setWorkLevel(c.workLevel);
        EXPECT_EQ(TaskManager::getInstance()->getFinalReward(c.task, c.clerkLevel, c.furnitureLevel, c.clerk),
                  c.reward);
    }
}

TEST(TaskChoice, ListsThisPlacesTasksOfTheClerkWithTheNextLevelLast) {
    // Task 5 is left out for its place, 6 for its clerk, 7 for opening two levels above the player
    // and 8 for its task_type. Task 2 names clerk 0 and is still listed for 31.
    setTable(Table::Task, "task_num where npcs open_level sortnum task_type",
             {"1 1 31 6 9 0", "2 1 0 1 0 0", "3 1 31 5 0 0", "4 1 31 1 1 0", "5 2 31 1 0 0", "6 1 21 1 0 0",
              "7 1 31 7 0 0", "8 1 31 1 0 3", "10600 1 31 1 0 0"});
    player().setM_level(5);
    // Task 1 has the highest sortnum but opens at 6, one above the player's 5, and so goes last.
    // Among the open ones, 4 with sortnum 1 comes before 3 and 2 with 0.
    EXPECT_THAT(numbers(TaskManager::getInstance()->getCurrentNpcTask_ver2(31), &TaskData::task_num),
                ElementsAre(4, 3, 2, 1));
}

// The work panel's line "the title at this level": a grade for every four player levels, and the contract title
// below the first grade or past the table.
TEST(WorkGrades, TheTitleOfALevelComesFromEveryFourLevels) {
    setTable(Table::Work, "work_id work_name", {"1 見習", "2 正職"});
    const WorkPointDataManager& grades = *WorkPointDataManager::getInstance();
    // Whole division by four gives the grade: 3 is grade 0, 4 and 7 are grade 1, 8 is grade 2, and
    // 12 is grade 3, which this table of two doesn't have.
    for (const auto& [level, title] : {std::pair{3, "約聘"}, {4, "見習"}, {7, "見習"}, {8, "正職"}, {12, "約聘"}}) {
        player().setM_level(level);
        EXPECT_EQ(grades.getRecommandGrade(), title) << "level " << level;
    }
    // Grade 0 is treated in two ways: getRecommandGrade answers with the contract title, while the
    // lookup by id gives the first row.
    ASSERT_NE(grades.getItemById(0), nullptr) << "grade 0 reads as the first";
    EXPECT_EQ(grades.getItemById(0)->work_name, "見習");
    EXPECT_EQ(grades.getItemById(3), nullptr);
}

TEST(Work, CountsWholeSecondsAndStandsStillInTheTutorial) {
    works().work_add({.clerkKey = 21, .furnitureKey = 1, .timeLeft = 62});
    // The reference is read again after a second work has been added, so adding must not move
    // existing records.
    const WorkData& work = *works().work_get(21);
    // A tick takes off one second at most and drops the rest. 0.6 and 0.6 make 1.2 and take one;
    // the 0.2 is lost, so 0.9 isn't enough; 2.5 then takes only one more, down to 60.
    for (auto [dt, left] : {std::pair{0.6f, 62}, {0.6f, 61}, {0.9f, 61}, {2.5f, 60}}) {
        // Asked before the tick, with 62, 62, 61 and 61 left, which is enough each time. At
        // exactly 60, after the loop, the answer turns to no.
        EXPECT_EQ(works().IsCanAlba(21), work.timeLeft > 60);
        works().work_update(dt);
        EXPECT_EQ(work.timeLeft, left);
    }
    EXPECT_FALSE(works().IsCanAlba(21));

    works().work_add({.clerkKey = 31, .furnitureKey = 2, .timeLeft = 0});
    QuestBook::getInstance()->CreateQuest(quest_slot::kTutorial, 1);
    QuestBook::getInstance()->slotData(quest_slot::kTutorial).s_cur_quest_num = 1;
    works().work_update(1);
    // Outside the tutorial a tick of 1 would have left 59. Here the first work keeps its 60, and
    // the one that had 0 left is put at 60.
    EXPECT_EQ(std::pair(work.timeLeft, works().work_get(31)->timeLeft), std::pair(60L, 60L));
}

TEST(Work, IsCollectedOnlyAfterTheServerHasGrantedIt) {
    // Clerk and furniture share a number, so calls by either key reach the same work.
    for (int key : {1, 2}) {
        works().work_add({.clerkKey = key, .furnitureKey = key, .furnitureState = CollectState::Offered});
        ASSERT_TRUE(works().work_FurnitureCollectRun(key));
        // A second tap while the first request is pending is turned down, so a reward can't be
        // asked for twice.
        EXPECT_FALSE(works().work_FurnitureCollectRun(key));
        EXPECT_FALSE(works().work_FunitureCollectCheck(key));
    }
    works().work_CollectRefused(1);
    EXPECT_EQ(works().work_get(1)->furnitureState, CollectState::Working) << "so the next tick offers it again";

    for (int key : {1, 2}) {
        // The grant arrives through the clerk's key, yet the check below goes by the furniture's;
        // both lead to one record.
        works().work_ClerkCollectEnd(key, 30, 0);
        EXPECT_TRUE(works().work_FunitureCollectCheck(key));
    }
    // The record, with its gold, is still there after the check; the next update removes it.
    EXPECT_EQ(works().work_fObj_get(2)->gold, 30);
    works().work_update(1);
    EXPECT_EQ(works().count(), 0);
}

// The clerk's own collect icon ends that clerk's work, not the first one listed.
TEST(Work, TheClerksOwnIconCollectsOnlyThatClerksWork) {
    for (int key : {21, 31}) works().work_add({.clerkKey = key, .furnitureKey = key, .timeLeft = 0});
    EXPECT_FALSE(works().IsCollectingWork());
    // 31 is listed second, so taking simply the first finished work would fail here.
    ASSERT_TRUE(works().work_ClerkCollectRequest(31));
    EXPECT_TRUE(works().IsCollectingWork());
    EXPECT_FALSE(works().work_ClerkCollectRequest(41));
    works().work_ClerkCollectEnd(31, 0, 40);

    EXPECT_FALSE(works().work_ClerkCollectCheck(31, WorkInven::kFurnitureIconCheck)) << "another icon's check";
    EXPECT_FALSE(works().work_ClerkCollectCheck(41)) << "a clerk without work";
    // Neither failed check has used up the grant, so the right icon can still take it.
    EXPECT_EQ(works().getCollectStateClerk(31), CollectState::Granted);
    ASSERT_TRUE(works().work_ClerkCollectCheck(31));
    // Only 31 is cleared; 21 is finished too but stays as it was, and remains the one live work.
    EXPECT_EQ(std::pair(works().getCollectStateClerk(21), works().getCollectStateClerk(31)),
              std::pair(CollectState::Working, CollectState::None));
    EXPECT_EQ(works().GetLiveWorkCount(), 1);
}

// Gives these tests a suite name of their own, since googletest doesn't allow one suite to mix
// TEST and TEST_F.
class WorkOnStage : public Stage {};

// Decorating holds every countdown behind a finished work; a friend's works count down whatever the mode.
TEST_F(WorkOnStage, DecoratingHoldsTheCountdownBehindAFinishedWork) {
    // The finished work has to be added first, as the hold is tested on the work listed behind it.
    works().work_add({.clerkKey = 21, .furnitureKey = 1, .timeLeft = 0});
    works().work_add({.clerkKey = 31, .furnitureKey = 2, .timeLeft = 5});
    const WorkData& behind = *works().work_get(31);
    game->setM_isInteriorMode(true);
    works().work_update(1);
    EXPECT_EQ(behind.timeLeft, 5);
    game->setM_isInteriorMode(false);
    works().work_update(1);
    EXPECT_EQ(behind.timeLeft, 4);

    game->setM_isInteriorMode(true);
    works().work_friendupdate(1);
    EXPECT_EQ(behind.timeLeft, 3);
}

TEST(Clerks, ListsShowSecretFormsOnlyOnceOwned) {
    setClerks();
    const NpcManager& catalogue = *NpcManager::getInstance();
    const auto listed = [&](eNPC_LIST_KIND kind, Place place) {
        return numbers(catalogue.getNpcList(kind, place, false), &NpcData::npc_id);
    };
    EXPECT_THAT(listed(eNPC_LIST_KIND::Catalogue, Place::Salon), ElementsAre(21, 41));
    EXPECT_THAT(listed(eNPC_LIST_KIND::Owned, Place::Home), ElementsAre(31, 41)) << "with none owned, the catalogue";
    // The clerks shown open at levels 1, 5 and 7, so none lies above 7. The hidden 22 and 23, at 9
    // and 8, don't count.
    EXPECT_EQ(catalogue.getNextNpcOpenLevel(7), -1);

    EXPECT_EQ(clerks().addInvenCat(99, 1, Place::Home), nullptr);
    const InvenNpcInfo* kept = clerks().addInvenCat(22, 1, Place::Salon);
    EXPECT_THAT(listed(eNPC_LIST_KIND::Owned, Place::Salon), ElementsAre(22));
    // 23 isn't owned either, but it is still hidden and must not be given away here.
    EXPECT_THAT(listed(eNPC_LIST_KIND::NotOwned, Place::Salon), ElementsAre(21, 41));
    // Owning 22 brings its level 9 into the search; 23 would be nearer at 8 but remains hidden.
    EXPECT_EQ(catalogue.getNextNpcOpenLevel(7), 9);

    // Clearing must keep the record itself alive: adding 22 again fills the same object, so the
    // old pointer reads 4 instead of 1.
    clerks().listClear();
    clerks().addInvenCat(22, 4, Place::Salon);
    EXPECT_EQ(kept->level, 4) << "a screen's pointer outlives the server's new list";
}

TEST(Clerks, PlacingOneTakesTheOthersOfItsCategoryOffAndALevelUpKeepsTheGrade) {
    setClerks();
    for (int id : {21, 22, 23}) clerks().addInvenCat(id, 1, Place::Salon);
    clerks().addInvenCat(31, 1, kNotPlaced);
    // All three were added as standing in the Salon; this call takes 21 and 23 off, as they share
    // the category of 22.
    clerks().setNpcRelocation(22, clerkCategoryOf(22), Place::Salon);
    const auto map = [](int id) { return clerks().getInvenCatId(id)->map; };
    EXPECT_EQ(std::tuple(map(21), map(22), map(23), map(31)),
              std::tuple(kNotPlaced, Place::Salon, kNotPlaced, kNotPlaced));
    // Any clerk of the category may be asked about: 21 leads to 22, the one in place. For 31
    // nobody is placed, which gives 0.
    EXPECT_EQ(clerks().getInvenNpcInfoExistOnMapFromBaseId(21), 22);
    EXPECT_EQ(clerks().getInvenNpcInfoExistOnMapFromBaseId(31), 0);
    EXPECT_THAT(numbers(clerks().getHighLevelNpcMtrl(), &InvenNpcInfo::key), ElementsAre(22)) << "limit level 9";

    clerks().setNameQm(22, "小美");
    clerks().setLevelUpQm(22, 3, 4);
    // The lower grade 1 doesn't replace the 3 set before.
    clerks().setLevelUpQm(22, 1, 5);
    // Adding an owned clerk updates it in place: level and map are taken over, while grade and
    // name stay.
    const InvenNpcInfo& clerk = *clerks().addInvenCat(22, 6, Place::Home);
    EXPECT_EQ(std::tuple(clerk.level, clerk.grade, clerk.map, clerk.name), std::tuple(6, 3, Place::Home, "小美"));

    clerks().deleteInvenCat(23);
    EXPECT_EQ(clerks().getInvenCatId(23), nullptr);
    EXPECT_EQ(clerks().getCount(), 3);
}

TEST(Clerks, AFourthKindDressReplacesTheSecondAndMissingColumnsKeepTheirDefaults) {
    setTable(Table::Npc, "npc_id cloth_kind2 cloth_kind4", {"21 5 7", "22 5 0"});
    const auto clerk = [](int id) { return NpcManager::getInstance()->getItemByNpcID(id); };
    // A fourth kind of 7 moves into index 2 and index 4 reads -1. A 0 there means no fourth kind,
    // so 22 keeps its 5.
    EXPECT_EQ(std::pair(clerk(21)->cloth_kind[2], clerk(21)->cloth_kind[4]), std::pair(7, -1));
    EXPECT_EQ(std::pair(clerk(22)->cloth_kind[2], clerk(22)->cloth_kind[4]), std::pair(5, -1));
    EXPECT_EQ(std::pair(clerk(22)->sex, clerk(22)->grade), std::pair(2, 0));
}

TEST(PartTime, AnOpenOrderOfThePlayersOwnForbidsAnother) {
    // Orders are told apart by the sender's name, so the player's own name must be known before
    // the check.
    QmSocialUserData::sharedQmSocialUserData()->setServerNickName("me");
    TrainingInven& orders = *TrainingInven::getInstance();
    const struct {
        const char* sender;
        TrainingOrderState state;
        bool mayRequest;
    } cases[]{{"me", TrainingOrderState::Waiting, false},
              {"you", TrainingOrderState::Waiting, true},
              {"me", TrainingOrderState::Finished, true}};
    for (const auto& c : cases) {
        TrainingInven::Received order;
        order.senderName = c.sender;
        order.state = c.state;
        order.date = "200101120000";
        orders.clearListReceiveRequestTraining();
        // Works out the answer that mayRequest gives afterwards. It must do so afresh each time:
        // the first case forbids, and the next two allow again.
        orders.CheckIsCanAlba(orders.setReceiveRequest(order));
        EXPECT_EQ(orders.mayRequest(), c.mayRequest);
    }
}

TEST(PartTime, ACertificateAlreadyHeldKeepsItsValueAndFinishedOrdersAreNotCounted) {
    setTable(Table::Training, "TrainningNum", {"21", "31"});
    TrainingInven& held = *TrainingInven::getInstance();
    held.set(21, 5);
    // Adding never overwrites, so the 5 stays and the 9 is ignored; set does overwrite, with 7.
    // For 31, not yet held, add stores its 9.
    EXPECT_EQ(held.add(21, 9)->value, 5);
    EXPECT_EQ(held.set(21, 7)->value, 7);
    EXPECT_EQ(held.add(31, 9)->value, 9);
    held.setFriend(21, 3);
    EXPECT_EQ(std::tuple(held.getList().size(), held.get(21)->value, held.getTrainingFriend(21)->value),
              std::tuple(2u, 7, 3));

    using enum TrainingOrderState;
    // An order is known by clerk and friend together, so the two for 21 are separate entries.
    for (const auto& [clerk, friendId, state] : {std::tuple{21, 1, Waiting}, {21, 2, Finished}, {31, 1, Accepted}}) {
        TrainingInven::Sent order;
        order.trainingNumber = clerk;
        order.friendId = friendId;
        order.state = state;
        held.setSendRequest(order);
    }
    EXPECT_EQ(held.getCountSendRequestList(), 2);
    // Removes the waiting order only. The accepted one is left as the single one counted, and the
    // finished one can still be looked up.
    held.srRemove(21, 1);
    EXPECT_EQ(held.getCountSendRequestList(), 1);
    EXPECT_EQ(held.getSendRequest(21, 1), nullptr);
    EXPECT_EQ(held.getSendRequest(21, 2)->state, Finished);
}

// A finished part-time job drops every order received for that clerk, and only those.
TEST(PartTime, AFinishedJobDropsTheClerksReceivedOrders) {
    setTable(Table::Training, "TrainningNum", {"21", "31"});
    TrainingInven& orders = *TrainingInven::getInstance();
    // The orders for 21 are two in a row and one at the end, which would show up a removal that
    // skips an entry while walking the list.
    for (const auto& [id, clerk] : {std::pair{"a", 21}, {"b", 21}, {"c", 31}, {"d", 21}}) {
        TrainingInven::Received order;
        order.requestId = id;
        order.trainingNumber = clerk;
        orders.setReceiveRequest(order);
    }
    const auto ids = [&] {
        std::string listed;
        for (const TrainingInven::Received* order : orders.getReceiveRequestList()) listed += order->requestId;
        return listed;
    };
    orders.rrRemove(41);
    EXPECT_EQ(ids(), "abcd");
    AlbaManager::getInstance()->onAlbaComplete(21);
    EXPECT_EQ(ids(), "c");
    orders.rrRemove(31);
    EXPECT_EQ(ids(), "");
}

TEST(Rooms, AreFoundByTileAndOpenTheirZonesInTableOrder) {
    // The first four numbers of a grid are a corner and a size: room 1 covers 2 by 3 tiles from
    // 0,0 and room 2 covers 2 by 2 from 2,0. Thus 1,2 is in room 1, 2,1 in room 2, and 2,2 in
    // neither. Room 26 lies on the tiles of room 1 but has another map_type.
    setTable(Table::Room, "room_no map_type zone level grid",
             {"1 1 1 1 0,0,2,3,1,0", "2 1 2 6 2,0,2,2", "26 2 5 1 0,0,2,2"});
    const RoomDataManager& rooms = *RoomDataManager::getInstance();
    for (auto [a, b, room] : {std::tuple{0, 0, 1}, {1, 2, 1}, {2, 1, 2}, {2, 2, -1}, {-1, 0, -1}}) {
        const TilePos tile = kShopOrigin.shifted(a, b);
        EXPECT_EQ(rooms.getRoomByTileAndMapType(tile.x, tile.y, Place::Home), room);
    }
    EXPECT_FALSE(rooms.getIsZoneOpened(1, zone::kGarden));
    EXPECT_TRUE(rooms.getIsZoneOpened(2, zone::kGarden));
    // From level 1 the next room opens at 6; nothing opens above 6, which gives -1.
    EXPECT_EQ(std::pair(rooms.getNextOpenRoomLevel(1), rooms.getNextOpenRoomLevel(6)), std::pair(6, -1));
    EXPECT_THAT(numbers(rooms.getRoomList(1, Place::Home), &RoomData::room_no), ElementsAre(1));
}

}  // namespace
