/*
 * Drives the friend manager with scripted server replies and checks the lists, flags and counters
 * that result. The fixture loads five game friends and one recommended player under a fixed server
 * date, and most tests then send one more reply and read the same records again. Records are found
 * by member number or by user id, which differ: member 2 is user 12. The manager, the player
 * record and the settings are shared singletons, so the order of replies and sorts inside a test
 * matters. The tests at the end build records by hand to check the order of the lists of players
 * not yet added.
 */
#include <gmock/gmock.h>

#include "game/data/items/CollectInven.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/staff/TrainingInven.h"
#include "game/net/SettingKeys.h"
#include "game/net/friends/cFriendManager.h"
#include "tests/support/BakedTables.h"
#include "tests/support/ScriptedServer.h"

namespace {

using testing::ElementsAre;

cFriendManager& friends() { return *cFriendManager::GetInstance(); }

// Keeps the order of the list, so a comparison with ElementsAre checks the sorting as well as the
// content.
std::vector<std::string> membersOf(const cFriendManager::FriendList& list) {
    std::vector<std::string> members;
    for (const tFriendInfo* info : list) members.push_back(info->strMemberNo);
    return members;
}

class Friends : public testing::Test {
protected:
    // Asking for a level order also stores it in the manager, so a call can change what later
    // calls return.
    static std::vector<std::string> sorted(FriendSort kind) {
        return membersOf(friends().GetAllFriendInfoSortedList(kind));
    }

    // Some tests call this again inside a loop to bring back the same five friends before each
    // case.
    void SetUp() override {
        // Must come before the list, whose rows are judged against this date. Only member 2 has a
        // last visit on 250615; member 3 came on the same day of the month before, and member 4
        // the day before.
        ZamGameData::sharedData()->m_serverDate = "250615120000";
        receive(R"({"retCode":0,"rdata":"friends","data":{"friends":[
            ["1","11","1","0","0","0","0","","first"],
            ["2","12","9","250615080000","0","1","250615","https://a:8160/b:8160","today"],
            ["3","13","5","250515080000","0","0","250515","","a month ago"],
            ["4","14","7","250614080000","0","0","0","","yesterday"],
            ["5","15","2","0","0","0","0","","never"]],
            "recommand":[["7","17","3","","new"],["2","99","1","","already a friend"]]}})");
    }
};

TEST_F(Friends, TheListSetsEachFriendsFlagsByTheWholeDate) {
    EXPECT_THAT(membersOf(friends().gameFriends()), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_THAT(membersOf(friends().favorites()), ElementsAre("2"));
    // Member 2 is in the recommended rows too, but is left out there because the same reply lists
    // it as a friend.
    EXPECT_THAT(membersOf(friends().recommended()), ElementsAre("7"));
    for (const tFriendInfo* info : friends().gameFriends()) {
        const bool isToday = info->strNickName == "today";
        // One comparison decides all four flags: a friend visited today has no heart, cleaning or
        // care left, and the others have all three.
        EXPECT_EQ(std::tuple(info->bVisitToday, info->bHeart, info->bClean, info->bCare),
                  std::tuple(isToday, !isToday, !isToday, !isToday))
            << info->strNickName;
    }
    EXPECT_EQ(friends().GetFriendInfoByMemberNo("2")->nUserID, 12);
    // The stored address has changed in two places: https has become http, and the first 8160 has
    // become 8162. The second 8160 stays as it was.
    EXPECT_EQ(friends().GetPicturePath("2"), "http://a:8162/b:8160");
}

TEST_F(Friends, ANewListKeepsTheFriendshipScoresAndWhatAShortRowLeavesOut) {
    // The score is not part of a friend row, so it can only survive if the new list reuses the old
    // records.
    friends().GetFriendInfoByMemberNo("2")->nViral = 40;
    friends().GetFriendInfoByMemberNo("3")->nViral = 10;
    receive(R"({"retCode":0,"rdata":"friends","data":{"friends":[
        ["2","12"],
        ["3","13","5","250515080000","0","0","250515","","a month ago"],
        ["6","16"]]}})");
    // Members 1, 4 and 5 are gone because the new reply does not name them.
    EXPECT_THAT(membersOf(friends().gameFriends()), ElementsAre("2", "3", "6"));
    EXPECT_THAT(membersOf(friends().favorites()), ElementsAre("2"));
    const tFriendInfo& shortRow = *friends().GetFriendInfoByMemberNo("2");
    // The row held two fields only, so level 9, the last visit and the flags derived from it come
    // from the first list, and 40 from the line set by hand above.
    EXPECT_EQ(std::tuple(shortRow.nLevel, shortRow.strLastVisit, shortRow.bVisitToday, shortRow.bCare, shortRow.nViral),
              std::tuple(9, "250615080000", true, false, 40));
    EXPECT_EQ(friends().GetPicturePath("2"), "http://a:8162/b:8160");
    EXPECT_EQ(friends().GetFriendInfoByMemberNo("3")->nViral, 10);
    EXPECT_EQ(friends().GetFriendInfoByMemberNo("6")->nUserID, 16);
}

// The levels of members 1 to 5 are 1, 9, 5, 7 and 2. In every order below 7, the recommended one,
// leads, then member 1, then member 5, who was never visited, so only 2, 3 and 4 change places.
TEST_F(Friends, SortingLeavesTheRecommendedAndTheFirstInPlaceAndPutsTheUnvisitedNext) {
    EXPECT_THAT(sorted(FriendSort::LevelDescending), ElementsAre("7", "1", "5", "2", "4", "3"));
    // Member 2 was visited today and has no heart, so it drops behind 4 and 3 in spite of its
    // level 9. Those two stay in descending order, levels 7 and 5.
    EXPECT_THAT(sorted(FriendSort::Heart), ElementsAre("7", "1", "5", "4", "3", "2"));
    EXPECT_THAT(sorted(FriendSort::LevelAscending), ElementsAre("7", "1", "5", "3", "4", "2"));
    EXPECT_THAT(sorted(FriendSort::Last), ElementsAre("7", "1", "5", "3", "4", "2"));
    // A grouping keeps the level order in force, also when the list is rebuilt without a kind.
    EXPECT_THAT(sorted(FriendSort::Heart), ElementsAre("7", "1", "5", "3", "4", "2"));
    EXPECT_THAT(sorted(FriendSort::Last), ElementsAre("7", "1", "5", "3", "4", "2"));
    // Heart and Last were asked for after the ascending order, and neither has replaced it.
    EXPECT_EQ(friends().m_nLevelSort, FriendSort::LevelAscending);
}

TEST_F(Friends, CareAndMutualFriendshipGroupTheListInsideTheLevelOrder) {
    // Together with member 2, visited today, member 3 now has no care left. It is also the only
    // mutual friend, so the two groupings move it in opposite directions.
    friends().GetFriendInfoByMemberNo("3")->bCare = false;
    friends().GetFriendInfoByMemberNo("3")->nBycrossFriend = 1;
    using enum FriendSort;
    // The steps build on each other. The first two run under descending levels: Care puts 4 ahead,
    // then 2 (level 9) before 3 (level 5). After LevelAscending the same grouping gives 4, then 3
    // before 2.
    const std::pair<FriendSort, std::vector<std::string>> steps[]{
        {Care, {"7", "1", "5", "4", "2", "3"}},           {Mutual, {"7", "1", "5", "3", "2", "4"}},
        {LevelAscending, {"7", "1", "5", "3", "4", "2"}}, {Care, {"7", "1", "5", "4", "3", "2"}},
        {Mutual, {"7", "1", "5", "3", "4", "2"}},
    };
    for (const auto& [kind, order] : steps) EXPECT_EQ(sorted(kind), order) << static_cast<int>(kind);
}

TEST_F(Friends, AVisitCountsAsTodaysEvenWhenRefusedButPaysOnlyWhenAccepted) {
    struct Case {
        const char* reply;
        bool isVisited;
        const char* lastVisit;
        int reward;
    };
    // An accepted reply without a date changes nothing. A refusal marks the visit as made, but
    // empties the date and sets the reward to 0. A complete reply stores its date and pays 50.
    const Case cases[] = {
        {R"({"retCode":0,"rdata":"fvisit","data":[50]})", false, "250515080000", -7},
        {R"({"retCode":4,"rdata":"fvisit"})", true, "", 0},
        {R"({"retCode":0,"rdata":"fvisit","data":[50,"250615120001"]})", true, "250615120001", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        SetUp();
        ZamGameData::sharedData()->m_visitMemberNo = "3";
        // A value no reply sends, so finding it afterwards proves that the reward was left alone.
        ZamGameData::sharedData()->m_visitShopValue = -7;
        receive(c.reply);
        const tFriendInfo* host = friends().GetFriendInfoByMemberNo("3");
        EXPECT_EQ(std::tuple(host->bVisitToday, host->strLastVisit, ZamGameData::sharedData()->m_visitShopValue),
                  std::tuple(c.isVisited, std::string(c.lastVisit), c.reward));
    }
}

// A gift sent to someone who need not be a game friend: it costs one gem only when bought, and the count follows.
TEST_F(Friends, ASentGiftCostsAGemOnlyWhenBoughtAndItsCountFollowsTheReply) {
    sandbox::loadTables();
    ZamGameData::sharedData()->setCash(10);
    // The cases share one balance. Kind 3 takes it from 10 to 9, and kind 1 leaves it at 9. The
    // count is taken from each reply, 4 and then 5.
    for (auto [kind, count, gems] : {std::tuple{3, 4, 9}, {1, 5, 9}}) {
        receive(format(R"({"retCode":0,"rdata":"setcollectitem","data":[1,%d],"rdata2":[%d,"stranger"],)"
                       R"("sdata":["250615120000"]})",
                       count, kind));
        EXPECT_EQ(CollectInven::getInstance()->amountOf(1), count) << kind;
        EXPECT_EQ(ZamGameData::sharedData()->getM_cash(), gems) << kind;
    }
}

TEST_F(Friends, ADeletedFriendLeavesTheListsWhateverTheCode) {
    for (const char* retCode : {"1", "0"}) {
        SCOPED_TRACE(retCode);
        SetUp();
        // The reply names the user id, 12, and not the member number, 2.
        receive(std::string(R"({"retCode":)") + retCode + R"(,"rdata":"delfriend","rdata2":[12]})");
        EXPECT_FALSE(friends().GetFaFriendInfoByUserID(12));
        // Member 2 was the only favourite, so a pointer left behind in that list would show here.
        EXPECT_THAT(friends().favorites(), testing::IsEmpty());
        EXPECT_THAT(membersOf(friends().gameFriends()), ElementsAre("1", "3", "4", "5"));
    }
}

TEST_F(Friends, AnAddedPlayerBecomesAGameFriendInTheRecordTheGameAlreadyHad) {
    receive(R"({"retCode":0,"rdata":"getaddedfriends","data":[["7","17","asked","",3],["8","18","stranger","p8",2]]})");
    EXPECT_EQ(friends().GetReqFaFriendCount(), 2);
    EXPECT_TRUE(friends().GetNotFriendInfoByMemberNo("8"));
    EXPECT_FALSE(friends().GetNotFriendInfoByMemberNo("7"));  // recommended, so known already

    // Kept to compare addresses: the recommended record itself must turn into the friend's, so
    // that pointers already held to it stay good.
    const tFriendInfo* before = friends().GetFriendInfoByMemberNo("7");
    receive(R"({"retCode":0,"rdata":"addfriend","data":["7","17","now a friend","p7",4]})");
    const tFriendInfo* added = friends().GetFaFriendInfoByUserID(17);
    ASSERT_EQ(added, before);
    EXPECT_EQ(std::tuple(added->strNickName, added->nLevel, added->nRelation, added->bClean, added->bCare),
              std::tuple("now a friend", 4, FriendRelation::GameFriend, true, true));
    // The five friends of the fixture and the new one. Of the two requests, the one from player 8
    // is still open.
    EXPECT_EQ(friends().m_nFaFriendCount, 6);
    EXPECT_EQ(friends().GetReqFaFriendCount(), 1);

    receive(R"({"retCode":0,"rdata":"addfriend","data":[]})");
    receive(R"({"retCode":110,"rdata":"addfriend","data":["9","19","refused","",1]})");
    // The two replies above raise the count by one between them, though no record for player 9
    // comes of them.
    EXPECT_EQ(friends().m_nFaFriendCount, 7);
    EXPECT_FALSE(friends().GetFriendInfoByMemberNo("9"));
}

// Each creator clears the flags or keeps the blocked initial values, then raises its own.
TEST_F(Friends, ANewRecordHasOnlyTheFlagsItsCreatorRaises) {
    char orderName[] = "from an order";
    friends().AddFriend(orderName, "950");
    friends().AddNotFriend("951", "p951");
    friends().AddFriendTemp("platform", "00952", nullptr);
    const struct {
        const char* kind;
        const tFriendInfo* info;
        bool blocked, invitable, refuses, listed;
    } cases[] = {
        {"listed without a message state", friends().GetFriendInfoByMemberNo("1"), false, false, false, false},
        {"recommended", friends().GetFriendInfoByMemberNo("7"), false, false, false, false},
        {"platform", &friends().platformFriends().at("00952"), false, true, false, true},
        {"order", friends().GetFriendInfoByMemberNo("950"), true, true, false, true},
        {"not a friend", friends().GetNotFriendInfoByMemberNo("951"), true, true, true, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.info) << c.kind;
        EXPECT_EQ(std::tuple(c.info->bMessageBlocked, c.info->bInvitable, c.info->bBlock, c.info->bSocialListed),
                  std::tuple(c.blocked, c.invitable, c.refuses, c.listed))
            << c.kind;
    }
}

TEST_F(Friends, SearchesVisitorsAndRewardsKeepOnlyWhatTheirRepliesHold) {
    receive(R"({"retCode":0,"rdata":"findnickname","data":[["8","p8",2,1,"found"]]})");
    receive(R"({"retCode":0,"rdata":"findnickname","data":[]})");
    // The empty second result has replaced the first, so not even index 0 holds a player.
    EXPECT_FALSE(friends().GetSearchFriendInfo(0));

    receive(R"({"retCode":0,"rdata":"getlastvisitfriends","data":[["1","p1","first",1],["4","p4","short"]]})");
    // The row of member 4 stops after three fields and is skipped.
    ASSERT_EQ(friends().recentVisitors().size(), 1u);
    EXPECT_EQ(friends().recentVisitors()[0]->strNickName, "first");

    receive(R"({"retCode":0,"rdata":"setfriendreward","data":[4],"sdata":["250615120000",0,31]})");
    receive(R"({"retCode":0,"rdata":"setfriendreward","data":[7],"sdata":["250615120000",0,31]})");
    for (int number = 1; number <= cFriendManager::kFriendRewardCount; ++number) {
        // The second reply named 7, yet among the numbers checked only 4 may be marked.
        EXPECT_EQ(friends().isFriendRewardTaken(number), number == 4) << number;
    }
    EXPECT_EQ(ZamGameData::sharedData()->getM_cash(), 31);
}

TEST_F(Friends, AnInvitationIsNotedUnderThePlatformIdOfTheFriendInvited) {
    ZamGameData& record = *ZamGameData::sharedData();
    record.m_sYYMMDD = "250615";
    record.m_selectedMemberNo = "-1";  // the row tapped last: a messenger friend has no member number of its own
    record.m_inviteTarget = 9'000'000'000'123ULL;
    // The code comes as a string here and still counts as success.
    receive(R"({"retCode":"0","rdata":"setinvitefriend","data":[1,5,10],"sdata":["250615120000",0,27]})");
    ASSERT_FALSE(record.m_kakaoFriends.empty());
    // The entry must hold the invited friend's platform id as text, not the -1 of the selected
    // row.
    EXPECT_THAT(record.m_kakaoFriends.back(), ElementsAre("9000000000123", "250615", "1"));
    EXPECT_EQ(record.getMsgTodayKakaoFriends(), 1);
    EXPECT_EQ(record.getM_cash(), 27);
}

TEST_F(Friends, AnOrderListReplacesBothListsAndLeavesTenOffersLessTheOpenOnes) {
    const TrainingInven& orders = *TrainingInven::getInstance();
    receive(R"({"retCode":0,"rdata":"orderlist","rdata2":[0],"data":[[
        ["s1",12,31,0,1,0,0,"","",5,6,0,0],
        ["s2",13,32,0,2,0,0,"","",5,6,0,0],
        ["s3",14,33,0,1,0,0,"","",5,6,0,0],
        ["s4",14,34,0,10,0,0,"","",5,6,0,0],
        ["s5",99,35,0,1,0,0,"","",5,6,0,0]],[
        ["r1",50,41,0,1,0,"250615","","","sender","p55",0,0,"55",0,0],
        ["r2",50,42,0,1,0,"250615","","","sender","p55",0,0,"55",0,0]]]})");
    // The row s5 is for user 99, whom the fixture does not list.
    EXPECT_EQ(orders.getSendRequestList().size(), 4u);  // none for a player who is no friend
    const TrainingInven::Sent* sent = orders.getSendRequest(31, 12);
    ASSERT_TRUE(sent);
    // The row holds only user id 12; the member number and the name come from the friend record
    // with that id.
    EXPECT_EQ(std::tuple(sent->friendMemberNo, sent->friendName, sent->firstAmount, sent->secondAmount),
              std::tuple("2", "today", 5, 6));
    // Ten less three open orders, although four sent rows were kept.
    EXPECT_EQ(ZamGameData::sharedData()->getAlbaCount(), 7);
    EXPECT_EQ(orders.getReceiveRequestList().size(), 2u);
    // The sender is no friend, so the reply itself has to supply a record, with the picture from
    // the row.
    ASSERT_TRUE(friends().GetNotFriendInfoByMemberNo("55"));
    EXPECT_EQ(friends().GetNotFriendInfoByMemberNo("55")->strpicPath, "p55");

    receive(R"({"retCode":0,"rdata":"orderlist","rdata2":[0],"data":[[],[]]})");
    EXPECT_THAT(orders.getSendRequestList(), testing::IsEmpty());
    EXPECT_THAT(orders.getReceiveRequestList(), testing::IsEmpty());
    // With no order left open, all ten offers are back.
    EXPECT_EQ(ZamGameData::sharedData()->getAlbaCount(), 10);
}

// The messenger friends not yet added go by relation, then those who can be written to, then by level.
TEST(NotAddedFriends, GoByRelationThenByWhoCanBeWrittenToThenByLevel) {
    const struct {
        const char* memberNo;
        FriendRelation relation;
        bool writable;
        int level;
    } records[]{
        {"low", FriendRelation::MessengerOnly, true, 30},   {"mute", FriendRelation::MessengerPlayer, false, 40},
        {"high", FriendRelation::MessengerPlayer, true, 2}, {"top", FriendRelation::MessengerPlayer, true, 9},
        {"first", FriendRelation::Recommended, false, 1},   {"shy", FriendRelation::MessengerPlayer, true, 50},
    };
    for (const auto& r : records) {
        tFriendInfo* info = friends().AddFriend(r.memberNo, r.memberNo);
        *info = {};
        info->strMemberNo = r.memberNo;
        info->nRelation = r.relation;
        info->nLevel = r.level;
        info->bSocialListed = true;
        info->bMessageBlocked = !r.writable;
        info->bBlock = false;
        info->bInvitable = r.memberNo != std::string("shy");  // written to lately
        friends().NotAddFriendList(info);
    }
    friends().SortNotAddFriendList();
    // The first key is the relation: first, then the four messenger players, then low. Among the
    // players, top (9) and high (2) go by level. Next comes shy, held back by bInvitable despite
    // level 50, and then mute, whose messages are blocked.
    EXPECT_THAT(membersOf(friends().notAdded()), ElementsAre("first", "top", "high", "shy", "mute", "low"));
    EXPECT_EQ(friends().GetNotAddFriendInfo(1)->strMemberNo, "top");
    // Six records fill the indexes 0 to 5, so 6 and -1 are the nearest ones outside.
    EXPECT_EQ(friends().GetNotAddFriendInfo(6), nullptr);
    EXPECT_EQ(friends().GetNotAddFriendInfo(-1), nullptr);
}

TEST(PushOptions, OnlyZeroSwitchesANotificationOn) {
    const auto switches = [] {
        return std::pair(settings().getBool(setting::kPushOptions[0]), settings().getBool(setting::kPushOptions[1]));
    };
    receive(R"({"retCode":0,"rdata":"getpushoption","data":[0,0]})");
    EXPECT_EQ(switches(), std::pair(true, true));
    // Any number but zero means off, so 2 works here as 1 does below.
    receive(R"({"retCode":0,"rdata":"getpushoption","data":[2,0]})");
    EXPECT_EQ(switches(), std::pair(false, true));
    receive(R"({"retCode":0,"rdata":"getpushoption","data":[0,1]})");
    EXPECT_EQ(switches(), std::pair(true, false));
    receive(R"({"retCode":1,"rdata":"getpushoption","data":[0,0]})");
    // A refused reply with two zeros would switch both on if it were read; the second stays off
    // from the reply before.
    EXPECT_EQ(switches(), std::pair(true, false));
}

TEST_F(Friends, MessengerFriendsWhomTheServerDoesNotListAreNonGameFriends) {
    friends().AddFriendKAKAO("a", "901", FriendRelation::MessengerOnly, SocialRelation::MessengerOnly, nullptr, false);
    friends().AddFriendKAKAO("b", "902", FriendRelation::MessengerOnly, SocialRelation::MessengerOnly, nullptr, true);
    friends().AddFriendKAKAO("c", "00903", FriendRelation::MessengerPlayer, SocialRelation::MessengerPlayer, "", false);
    receive(R"({"retCode":0,"rdata":"friends","data":{}})");
    friends().SortNotFaFriendList();
    // The messenger player keeps its own number without the leading zeros, while the two who do
    // not play get -1 and -2 in place of 901 and 902. Member 7, still recommended, comes last.
    EXPECT_THAT(membersOf(friends().nonGameFriends()), ElementsAre("903", "-1", "-2", "7"));
}

// The add-friend window's list of messenger friends: the closer relation first, then those a message can reach, then
// the higher level.
TEST(FriendsToAdd, StandByRelationThenReachThenLevel) {
    const auto messenger = [](const char* memberNo, FriendRelation relation, bool reachable, bool blocked, int level) {
        tFriendInfo info;
        info.strMemberNo = memberNo;
        info.nRelation = relation;
        info.bMessageBlocked = !reachable;
        info.bInvitable = info.bSocialListed = true;
        info.bBlock = blocked;
        info.nLevel = level;
        return info;
    };
    using enum FriendRelation;
    tFriendInfo records[]{
        messenger("a", MessengerOnly, true, false, 9),   messenger("b", MessengerPlayer, false, false, 1),
        messenger("c", MessengerPlayer, true, false, 3), messenger("d", MessengerPlayer, true, false, 5),
        messenger("e", MessengerPlayer, true, true, 8),
    };
    for (tFriendInfo& record : records) friends().NotAddFriendList(&record);
    friends().SortNotAddFriendList();
    // Both d and c can be reached, and level 5 goes before 3. Then comes e, which has bBlock set,
    // and then b, which no message reaches, in spite of e's level 8. Last is a: its relation
    // outweighs level 9.
    EXPECT_THAT(membersOf(friends().notAdded()), ElementsAre("d", "c", "e", "b", "a"));
    // The list holds the addresses of the local records above, which end with this test, so it
    // must be emptied before they go.
    friends().ClearNotAddFriendList();
}

}  // namespace
