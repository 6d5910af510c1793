// Clerks, tasks, quests and the rewards for coming back: what the server pays, and what it refuses.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <iostream>

#include "tests/support/ServerClient.h"

namespace server {
namespace {

using enum RetCode;

// The haircut and the cutting chair share the number 11001, but one is a task and the other an
// item. Swapping the two names would go unnoticed here and would break as soon as a test used
// another task or another chair.
constexpr int kHairdresser = 21, kBaker = 31, kReader = 41;
constexpr int kHaircut = 11001, kCuttingChair = 11001, kLongHaircut = 11006;
constexpr int kHomeStory = 2, kDaily = 20;
constexpr int kDailyLine = 2'000'000;  // the first line, before the day of the week

// GoogleTest builds a new fixture for each test. The ServerClient base comes first, so the service
// exists when m_player signs up, and SetUp runs last, so its balances replace whatever the sign-up
// gave.
class Career : public testing::Test, protected sandbox::ServerClient {
protected:
    void SetUp() override { service.setBalances({.gold = 1000, .gems = 100, .level = 12}); }

    // Keeps only the verdict of a reply. Refusals are checked through this, while data() drops the
    // code, so there a refusal shows up only as a value that does not match.
    template <class... Arguments>
    RetCode code(const std::string& mode, Arguments... arguments) {
        return sandbox::codeOf(ask(m_player, mode, arguments...));
    }
    template <class... Arguments>
    Json::Value data(const std::string& mode, Arguments... arguments) {
        return ask(m_player, mode, arguments...)["data"];
    }
    // Returns a copy read from the service at the time of the call. A Balances kept from an
    // earlier call therefore stays as it was and can be compared with a later one.
    Balances purse() { return *service.balances(); }

    // Looks the chair up among the pieces on map 2, where a row starts with the piece's key and
    // its item number, both as text. The key is assigned by the server, so it has to be asked for.
    // Zero means that no such chair stands there.
    int chairKey() {
        const Json::Value salon = data("initmap", 2, "0");
        for (const Json::Value& row : salon["fitem"]) {
            if (row[1].asString() == std::to_string(kCuttingChair)) return std::stoi(row[0].asString());
        }
        return 0;
    }
    RetCode start(int task, int clerk) { return code("npctaskset", task, clerk, chairKey(), kCuttingChair, 0); }

    // Builds a quest row in the order the server expects, with the progress written in two places.
    // The 999999 claims a reward far above the table's: in the answer to "qstatus" that place
    // holds the table's reward instead, so the claim is ignored.
    static Json::Value quest(int slot, int episode, int number, int progress, int completed, int gems = 0) {
        return list(slot, episode, number, 1, progress, progress, 0, 999999, completed, gems, 0, 0, -1);
    }

    sandbox::Login m_player = signUp("Mimi");
    // Expected rewards and prices come from the content tables where possible, so a test that
    // reads them does not depend on the amounts in force.
    Tables m_tables{sandbox::contentDirectory()};
};

TEST_F(Career, ATaskPaysOnceWhenItsTimeIsUp) {
    // The baker is already employed, so she fails on the kind of work. The reader fails earlier,
    // because she has not been hired yet. None of these refusals may occupy the chair, or the real
    // start below would fail.
    EXPECT_EQ(start(kHaircut, kBaker), NotAllowed);
    EXPECT_EQ(start(kHaircut, kReader), NotOwned);
    EXPECT_EQ(start(10007, kBaker), NotAllowed) << "it needs an oven";
    // The answer holds the seconds the work takes, then the gold it will bring. Both are used
    // below, the first to move the clock and the second as the expected payment.
    const Json::Value work = data("npctaskset", kHaircut, kHairdresser, chairKey(), kCuttingChair, 0);
    EXPECT_EQ(start(kHaircut, kHairdresser), AlreadyDone);
    EXPECT_EQ(code("npctaskcollect", chairKey(), 0), NotAllowed);

    // The clock stops exactly at the end of the work, so collecting must already be possible at
    // that second and not only after it.
    now += work[0].asInt();
    EXPECT_EQ(data("npctaskcollect", chairKey(), 0), list(work[1], 0, 0));
    EXPECT_EQ(code("npctaskcollect", chairKey(), 0), NotOwned);
    EXPECT_EQ(purse().gold, 1000 + m_tables.get("Task", "task_num", kHaircut).integer("reward_gold"));
}

TEST_F(Career, FinishingEarlyCostsAGemForEachTenMinutesLeft) {
    ASSERT_EQ(start(kLongHaircut, kHairdresser), Ok);
    now += 95 * kSecondsPerMinute;
    // Two gems are too few after 95 minutes and exactly enough after 100, so the price falls as
    // the remaining time shrinks. The refusal in between must leave both the work and the gems
    // alone, or the second attempt could not cost two.
    service.setBalances({.gems = 2, .level = 12});
    EXPECT_EQ(code("npctaskcollect", chairKey(), 1), NotEnoughGems);
    now += 5 * kSecondsPerMinute;
    EXPECT_EQ(data("npctaskcollect", chairKey(), 1)[2], 2);
    EXPECT_EQ(purse().gems, 0);
}

TEST_F(Career, ClerksJoinByLevelOrForTheirPrice) {
    // Clerk 111 can be placed at level 12 without a purchase, whereas the reader cannot be placed
    // until she has been bought.
    EXPECT_EQ(code("npcplace", 111, 2), Ok);
    EXPECT_EQ(code("npcplace", kReader, 1), NotOwned);
    EXPECT_EQ(code("npcbuy", "171", "1"), NotAllowed);
    EXPECT_EQ(code("npcbuy", "32", "1"), NotAllowed);  // her collection is not complete
    EXPECT_EQ(code("npcbuy", "51", "1"), NotEnoughGold);
    EXPECT_EQ(code("npcbuy", "41", "1"), Ok);
    EXPECT_EQ(code("npcbuy", "41", "1"), AlreadyDone);
    // Of the 1000 gold, 600 went for the reader. The refused purchases around hers, including the
    // second attempt to buy her, took nothing.
    EXPECT_EQ(purse().gold, 400);
    EXPECT_EQ(code("npclevelup", kReader), NotEnoughItems);
    EXPECT_EQ(code("npcsale", "21"), NotAllowed);
}

TEST_F(Career, AQuestPaysTheTablesRewardOnceAndInOrder) {
    // The refusals have separate reasons: number 2 is sent before number 1 is done, completion is
    // claimed with no progress, and the slot lies outside the book.
    EXPECT_EQ(code("qupdate", quest(kHomeStory, 0, 2, 1, 1)), NotAllowed);
    EXPECT_EQ(code("qupdate", quest(kHomeStory, 0, 1, 0, 1)), NotAllowed);
    EXPECT_EQ(code("qupdate", quest(22, 0, 1, 1, 1)), BadRequest);
    EXPECT_EQ(code("qupdate", quest(kHomeStory, 0, 1, 1, 0, 1)), BadRequest) << "no condition costs one gem";
    // Two gems buy the progress, and -1 says that nothing was paid out. The same row sent again as
    // completed still pays nothing and is not charged a second time: 100 - 2 = 98 after both
    // requests.
    EXPECT_EQ(data("qupdate", quest(kHomeStory, 0, 1, 1, 0, 2)), list(-1, 0));
    EXPECT_EQ(data("qupdatem", list(quest(kHomeStory, 0, 1, 1, 1, 2)))[0][3], -1);
    EXPECT_EQ(purse().gems, 98);

    const int reward = m_tables.get("story_quest2", "story_no", 1).integer("reward_value");
    // The reward comes only with a row that spends no gems. The leading 1 marks it as experience,
    // which the purse confirms below.
    EXPECT_EQ(data("qupdate", quest(kHomeStory, 0, 1, 1, 1)), list(1, reward));
    EXPECT_EQ(code("qupdate", quest(kHomeStory, 0, 1, 1, 1)), AlreadyDone);
    EXPECT_EQ(purse().exp, reward);
    EXPECT_EQ(data("qstatus"), list(list(kHomeStory, 0, 1, 1, 1, 1, 1, reward, 1, 0, 0)));
}

// Each day of the week has a daily line of its own. Today's pays once; the other six would pay seven rewards a day.
TEST_F(Career, OnlyTodaysDailyQuestPays) {
    const int today = dayOfWeek(now);
    // Gold and experience are added up because the daily reward may be of either kind. The sum
    // catches a payment without the test knowing which kind today's line gives.
    const auto earned = [&] { return purse().gold + purse().exp; };
    const std::int64_t before = earned();
    for (int day = 1; day <= 7; ++day) {
        if (day == today) continue;
        EXPECT_EQ(code("qupdate", quest(kDaily, kDailyLine + day, 1, 99, 1)), NotAllowed) << "day " << day;
        EXPECT_EQ(code("qupdate", quest(kDaily, kDailyLine + day, 1, 99, 0)), Ok) << "progress is kept";
    }
    EXPECT_EQ(earned(), before);
    const Json::Value paid = data("qupdate", quest(kDaily, kDailyLine + today, 1, 99, 1));
    EXPECT_GT(paid[1].asInt(), 0);
    EXPECT_EQ(earned(), before + paid[1].asInt());
    EXPECT_EQ(code("qupdate", quest(kDaily, kDailyLine + today, 1, 99, 1)), AlreadyDone);
}

// The game sends the quests of the slots that changed, one a slot. A list as long as a request could hold would be
// worked through while every other player waited; it is refused, as soon as an echo of its length is answered.
TEST_F(Career, AListOfQuestsIsNoLongerThanTheBookHasSlots) {
    constexpr int kSlots = 20;
    // All the rows are for the same slot. The limit is on the number of rows and not on different
    // slots, so twenty copies pass and the twenty-first makes the list too long.
    const Json::Value entry = quest(kHomeStory, 0, 1, 1, 0);
    Json::Value slotsFull = list();
    for (int slot = 1; slot <= kSlots; ++slot) slotsFull.append(entry);
    EXPECT_EQ(code("qupdatem", slotsFull), Ok);
    Json::Value longest = slotsFull;
    longest.append(entry);
    EXPECT_EQ(code("qupdatem", longest), BadRequest);

    // Estimates how many rows fit into a request, keeping 1000 characters for the other fields. If
    // 20 rows took 1000 characters and 99000 were left, this gives 20 * 99000 / 1000 = 1980.
    // Multiplying first keeps the integer division from rounding the row size.
    const std::size_t most = slotsFull.size() * (kLongestRequest - 1000) / writeJson(slotsFull).size();
    while (longest.size() < most) longest.append(entry);
    // The body is put together by hand so that the list and the echo can be given different
    // lengths. It is turned into text before the clock starts, and the shortest of three rounds
    // counts, which keeps a chance delay out of the result.
    const auto secondsFor = [&](const Json::Value& data, const Json::Value& echo) {
        Json::Value body;
        body["mode"] = "qupdatem";
        body["data"] = data;
        body["rdata2"] = echo;
        body["sesskey"] = m_player.sessionKey;
        const std::string text = writeJson(body);
        double least = 0;
        for (int round = 0; round < 3; ++round) {
            const auto start = std::chrono::steady_clock::now();
            service.reply(text);
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            least = round == 0 ? took : std::min(least, took);
        }
        return least;
    };
    // Both requests are about equally long, so reading them costs about the same. What remains is
    // the work done on the rows, and a list refused by its length alone may take at most 0.05 s
    // more than the echo.
    const double echoed = secondsFor(list(m_player.id, slotsFull), longest);
    const double listed = secondsFor(list(m_player.id, longest), list());
    std::cout << "a list of " << longest.size() << " quests takes " << listed << " s, an echo as long " << echoed
              << " s\n";
    EXPECT_LT(listed, echoed + 0.05);
}

TEST_F(Career, StreaksCountSuccessiveDays) {
    // One round is one day. The clock moves on after the body, so the checks below the loop run on
    // the eighth day.
    for (int day = 1; day <= 7; ++day, now += kSecondsPerDay) {
        // The streak's reward stays out of reach in all seven rounds, since in the last one the
        // seventh quest is still to be paid when this is asked.
        EXPECT_EQ(code("qcomboupdate", 1), NotAllowed);
        EXPECT_EQ(data("dailycnt", 1), list(day, 0));
        EXPECT_EQ(data("rewarddaily", 1)[0], day <= 5 ? 1 : 4);
        EXPECT_EQ(code("rewarddaily", 1), AlreadyDone);
        EXPECT_EQ(data("qstatus").size(), 0u) << "yesterday's daily quest is gone";
        EXPECT_EQ(code("qupdate", quest(kDaily, kDailyLine + dayOfWeek(now), 1, 99, 1)), Ok);
    }
    EXPECT_EQ(data("dailycnt", 1), list(1, 0));
    // On the eighth day the count of daily visits starts over at 1, while the quest streak still
    // stands at 7 because the last quest was done yesterday.
    EXPECT_EQ(data("qcombostat"), list(7, 1, 0, 0, 0));
    EXPECT_EQ(code("qcomboupdate", 1), Ok);
    // No daily quest was done on the eighth day, so a day later the streak is 0. The second number
    // has moved from 1 to 2 with the reward that was taken, and a broken streak does not set it
    // back.
    now += kSecondsPerDay;
    EXPECT_EQ(data("qcombostat"), list(0, 2, 0, 0, 0));
}

TEST_F(Career, WeeklyTasksStartAfreshAndChallengesDoNot) {
    const Json::Value counters = list(1, 2, 3, 4, 5), none = list(0, 0, 0, 0, 0);
    for (int weekly : {0, 1}) {
        EXPECT_EQ(data("challengesave", counters, weekly), counters);
        // The 999 is the client's own claim. The check below the loop shows that it is not paid as
        // claimed.
        EXPECT_EQ(code("challengereward", 1, 2, 999, weekly), Ok);
        EXPECT_EQ(code("challengereward", 1, 2, 999, weekly), AlreadyDone);
    }
    EXPECT_LT(purse().gems, 999);
    now += 7 * kSecondsPerDay;
    // Challenges keep their counters even when the client sends zeros. Weekly tasks do the
    // opposite after seven days: last week's counters are sent again and zeros come back. The
    // rewards taken follow the same split, one still listed against none.
    EXPECT_EQ(data("challengesave", none, 0), counters);
    EXPECT_EQ(data("challengesave", counters, 1), none);
    EXPECT_EQ(std::pair(data("challengelist", 0).size(), data("challengelist", 1).size()), std::pair(1u, 0u));
}

TEST_F(Career, ALicenceIsPaidForOnceAndRaisedOnlyWithItsMaterials) {
    constexpr int kBob = 0, kForLevel13 = 5, kHigherGrade = 10, kPerm = 1, kDye = 2;
    EXPECT_EQ(code("licenselevelup", kBob), NotOwned);
    EXPECT_EQ(code("licenselearn", kForLevel13, 0), NotAllowed);
    EXPECT_EQ(code("licenselearn", kHigherGrade, 0), NotAllowed);
    EXPECT_EQ(code("licenselearn", kBob, 0), Ok);
    EXPECT_EQ(code("licenselearn", kBob, 0), AlreadyDone);
    EXPECT_EQ(code("licenselevelup", kBob), NotEnoughItems);
    // The first licence has used up part of the 1000 gold, and the rest is too little for this
    // one. The purse is therefore filled again before the next purchase.
    EXPECT_EQ(code("licenselearn", kDye, 0), NotEnoughGold);
    EXPECT_EQ(data("licensemy"), list(list(kBob, 1)));

    EXPECT_EQ(code("tlicenselearn", kHairdresser), Ok);
    service.setBalances({.gold = 1000, .level = 12});
    EXPECT_EQ(code("licenselearn", kPerm, 0), Ok);
    // The job is registered while one licence is held, and the second is learned afterwards. The 2
    // is read once both are there.
    EXPECT_EQ(data("mytlicense"), list(list(kHairdresser, 2)));
}

TEST_F(Career, AFriendIsAskedOnlyForARegisteredJobAndOnlyOnce) {
    constexpr int kFriendOfLevel5 = 100, kJobOfLevel20 = 171;
    EXPECT_EQ(code("trainingorder", kFriendOfLevel5, kJobOfLevel20), NotOwned);
    EXPECT_EQ(code("trainingorder", kFriendOfLevel5, kReader, 0, 999999), Ok);
    EXPECT_NE(code("trainingorder", kFriendOfLevel5, kReader), Ok);
    // The list's first part holds the orders sent, its second those received. The order carries
    // the table's value and not the 999999 that was sent with it.
    EXPECT_EQ(data("orderlist")[0][0][9], m_tables.get("Trainning", "TrainningNum", kReader).integer("Value1"));
}

TEST_F(Career, EachMiniGamePaysNoMoreOftenThanItCanBePlayed) {
    for (int win = 0; win < m_tables.number("box_count"); ++win) EXPECT_EQ(code("getminireward", 1, 1), Ok);
    EXPECT_EQ(code("getminireward", 1, 1), NotAllowed);
    // The limit reached above does not stop this request, while the arguments 2, 2 are rejected as
    // malformed.
    EXPECT_EQ(code("getminireward", 0, 0), Ok);
    EXPECT_EQ(code("getminireward", 2, 2), BadRequest);
}

TEST_F(Career, TheGiftListCarriesEachClerksGaugeAndRest) {
    constexpr int kGift = 0;  // and the two after it
    // The gauges come in "sdata" beside the usual "data", so data() cannot fetch them. A row is
    // the clerk, her gauge and a time.
    const auto gauges = [&] { return ask(m_player, "collitemmy")["sdata"]["npcgift"]; };
    EXPECT_EQ(gauges(), list());
    const int most = m_tables.number("npc_gift_max"), step = m_tables.number("npc_gift_point");
    // Gives just enough gifts to fill the gauge, taking three kinds in turn. With a maximum of 100
    // and 20 a gift, that is five gifts of kinds 0, 1, 2, 0 and 1.
    for (int given = 0; given < most / step; ++given) data("myclerkgift", kHairdresser, kGift + given % 3);
    EXPECT_EQ(gauges(), list(list(kHairdresser, most, timeText(now))));

    data("myclerkrewardlike", kHairdresser);
    // Taking the reward empties the gauge and moves the time a day ahead. Gifts are refused until
    // then and accepted again at exactly that second.
    const Json::Value resting = list(list(kHairdresser, 0, timeText(now + kSecondsPerDay)));
    EXPECT_EQ(gauges(), resting);
    EXPECT_EQ(code("myclerkgift", kHairdresser, kGift), NotAllowed);
    EXPECT_EQ(gauges(), resting) << "a refused gift changes nothing";
    now += kSecondsPerDay;
    EXPECT_EQ(code("myclerkgift", kHairdresser, kGift + 1), Ok);
    EXPECT_EQ(gauges(), list(list(kHairdresser, step, timeText(now))));
}

TEST_F(Career, ClothesArePaidForOnce) {
    Json::Value outfit;
    outfit["1"] = 5;
    const auto before = data("myclothes").size();
    EXPECT_EQ(data("myclerkdp", 0, 0, outfit, 0).size(), before + 1);
    // The same outfit again is accepted but not charged: 1000 - 500 = 500 after both saves.
    EXPECT_EQ(code("myclerkdp", 0, 0, outfit, 0), Ok);
    EXPECT_EQ(purse().gold, 500);
}

// A built-in friend asks for a job as soon as it is registered. Taking it on is not doing it: the order pays once the
// clerk has worked, and so cannot be asked for, taken on and paid again and again in a loop.
TEST_F(Career, APartTimeJobPaysOnlyOnceItsClerksWorkIsCollected) {
    ASSERT_EQ(code("tlicenselearn", kHairdresser), Ok);
    const Json::Value received = data("orderlist")[1][0];
    const Json::Value order = list(list(received[0], 2, 0));
    EXPECT_EQ(code("orderaccept", received[1], received[0]), Ok);
    EXPECT_EQ(code("ordercomplete", order), NotAllowed) << "the clerk has done nothing yet";
    const Json::Value work = data("npctaskset", kHaircut, kHairdresser, chairKey(), kCuttingChair, 0);
    EXPECT_EQ(code("ordercomplete", order), NotAllowed) << "nor while at work";
    now += work[0].asInt();
    ASSERT_EQ(code("npctaskcollect", chairKey(), 0), Ok);
    // Taken after the work is collected, so the task's own pay is not mistaken for the order's.
    const Balances before = purse();
    const Json::Value paid = data("ordercomplete", order);
    EXPECT_EQ(purse().gold + purse().exp, before.gold + before.exp + paid[1].asInt() + paid[2].asInt());
    EXPECT_EQ(code("ordercomplete", order), NotOwned);
}

TEST_F(Career, APartTimeOrderIsOnlyItsTwoPartiesBusiness) {
    const int key = chairKey();
    ASSERT_EQ(start(kHaircut, kHairdresser), Ok);
    const sandbox::Login helper = signUp("Momo");
    const auto offer = [&] {
        // The raw code is compared, because a repeated offer is answered with the number 92.
        return ask(helper, "orderrequest", m_player.id, kHairdresser, 2, 2, 999999, 0)["retCode"];
    };
    // Help is offered while visiting a friend: a stranger's offer would keep the clerk from a friend's for a day.
    EXPECT_EQ(offer(), static_cast<int>(NotAllowed));
    EXPECT_EQ(sandbox::codeOf(ask(helper, "trainingorder", m_player.id, kReader)), NotAllowed);
    // Only the helper adds the friend, and that is enough for the offer to be taken.
    ask(helper, "addfriend", m_player.memberNo());
    EXPECT_EQ(offer(), 0);
    EXPECT_EQ(offer(), 92);

    const Json::Value id = data("orderlist")[1][0][0];
    // The helper made this offer and so cannot accept it for the other side. The player can,
    // naming the helper as the other party.
    EXPECT_EQ(sandbox::codeOf(ask(helper, "orderaccept", helper.id, id)), NotOwned);
    EXPECT_EQ(code("orderaccept", helper.id, id), Ok);
    EXPECT_EQ(code("ordercomplete", list(list(id, 2, 0))), NotAllowed);
    now += kSecondsPerHour;
    // The work was started before the offer was made and still counts, as it is collected after
    // the order was accepted. The same gold is then reported to the player and, through the
    // receipt, to the helper.
    const Json::Value gold = data("npctaskcollect", key, 0)[0];
    EXPECT_EQ(data("ordercomplete", list(list(id, 2, 0)))[1], gold);
    EXPECT_EQ(ask(helper, "orderreceipt", list(list(m_player.id, id, 10, 0)))["data"][1], gold);
}

}  // namespace
}  // namespace server
