// The player record: experience, the clock, action points and the tuning rules.
#include <gmock/gmock.h>

#include <limits>

#include "engine/Clock.h"
#include "engine/Credentials.h"
#include "game/core/Saturating.h"
#include "game/core/ZamUtility.h"
#include "game/core/cZamPlistManager.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/furniture/FurnitureSetInven.h"
#include "game/data/items/CatMtrlInven.h"
#include "game/data/items/CollectionSetManager.h"
#include "game/data/level/LevelUpManager.h"
#include "game/data/notice/CatEventDataManager.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/player/ZamRuleData.h"
#include "tests/support/BakedTables.h"
#include "tests/support/Sandbox.h"

namespace {

// Looks the singleton up at every call, because one test removes the record halfway and a
// reference kept from before would not lead to its successor.
ZamGameData& player() { return *ZamGameData::sharedData(); }

void setTable(Table slot, PlistTable rows) { cZamPlistManager::GetInstance()->setTable(slot, std::move(rows)); }

TEST(PlayerRecord, GainsAtMostOneLevelACallAndNoneAtTheCap) {
    // Level 1 takes its need of 40 from this table. The expMAX of -1 hands level 2 over to the
    // built-in list, where the need is 110.
    setTable(Table::LevelExp, {{{"level", "1"}, {"expMAX", "40"}}, {{"level", "2"}, {"expMAX", "-1"}}});
    const struct {
        int level, exp, gained, newLevel, newExp;
    } cases[]{
        {1, 0, 39, 1, 39},      {1, 0, 40, 2, 0},  {1, 30, 250, 2, 240},  // by the table
        {2, 0, 109, 2, 109},    {2, 0, 110, 3, 0}, {3, 100, 20, 4, 5},    // by the built-in list
        {19, 0, 609800, 20, 0},
    };
    // Case {1, 30, 250}: 30 + 250 - 40 leaves 240 at level 2. That is more than the 110 level 2
    // needs, yet the player stays there, since one call gives one level. Case {3, 100, 20}: 120
    // less the built-in need of 115 leaves 5.
    for (const auto& c : cases) {
        player().setM_level(c.level);
        // What setEXP() stores depends on the level, as the end of this test shows, so the level
        // goes in first.
        player().setEXP(c.exp);
        // Drops a level-up left by the case before; a case without one, such as 39 points at level
        // 1, expects the flag to be down.
        LevelUpManager::getInstance()->reset();
        player().addEXP(c.gained, true);
        EXPECT_EQ(std::pair(player().getM_level(), player().getM_Exp()), std::pair(c.newLevel, c.newExp));
        EXPECT_EQ(LevelUpManager::getInstance()->getM_bLevelUp(), c.newLevel > c.level);
    }
    // The last case left the player at level 20, the cap. There neither a gain nor a direct set
    // moves the experience away from 0.
    player().addEXP(500, true);
    player().setEXP(7);
    EXPECT_EQ(player().getM_Exp(), 0);
}

TEST(PlayerRecord, WorkExperienceAsksForALevelUpUntilTheLastGrade) {
    setTable(Table::Work, {{{"work_id", "1"}, {"work_point", "10"}}, {{"work_id", "14"}, {"work_point", "900"}}});
    player().addWorkEXP(9, true);
    EXPECT_FALSE(LevelUpManager::getInstance()->getM_bWorkLevelUp());
    // 9 + 1 reaches the 10 points of the first row exactly, and that is enough to raise the
    // request.
    player().addWorkEXP(1, true);
    EXPECT_TRUE(LevelUpManager::getInstance()->getM_bWorkLevelUp());
    // The gain just asks for the level-up; the work level itself is still 1.
    EXPECT_EQ(player().getM_WorkLevel(), 1);

    player().setWorkLevel(14);
    player().addWorkEXP(5, true);
    // At the last grade the experience reads 900, the work_point of that grade's row, though the
    // gain was just 5.
    EXPECT_EQ(player().getM_WorkExp(), 900);
}

TEST(PlayerRecord, BalancesStopAtZeroAndTheFirstSessionKeyStays) {
    player().setGold(30);
    player().setCash(30);
    player().reduceGold(50);
    player().reduceCash(50);
    player().m_goldKey = 30;
    player().addGoldKey(-50);
    EXPECT_EQ(player().m_goldKey, 0) << "a box paid with more keys than are held";
    player().addGoldKey(5);
    // A negative amount that the held keys cover is an ordinary payment: 0 + 5 - 2 = 3.
    player().addGoldKey(-2);
    EXPECT_EQ(player().m_goldKey, 3);
    player().setSesskey("first");
    player().setSesskey("second");
    EXPECT_EQ(player().getM_gold(), 0);
    EXPECT_EQ(player().getM_cash(), 0);
    EXPECT_EQ(player().m_sesskey, "first");
    EXPECT_EQ(player().getTaskBonusByDecoPopPoint(), 0) << "without a level cap there is nothing to divide by";
}

TEST(PlayerRecord, ExtremeAmountsDoNotWrapABalanceAround) {
    using Gold = std::numeric_limits<std::int64_t>;
    using Gems = std::numeric_limits<int>;
    player().setGold(Gold::max() - 1);
    player().addGold(15, true);
    EXPECT_EQ(player().getM_gold(), Gold::max());
    player().setCash(1);
    // Reducing by a negative amount adds it. 1 + 2147483648 does not fit an int, and neither does
    // the negated minimum by itself, so the result is held at the maximum.
    player().reduceCash(Gems::min());
    EXPECT_EQ(player().getM_cash(), Gems::max());
    player().setCash(Gems::min());
    // The floor applies to the result: a balance that was already negative also ends at 0.
    player().reduceCash(1);
    EXPECT_EQ(player().getM_cash(), 0);
}

TEST(PlayerRecord, TheNextAccountInheritsOnlyTheStoredCounters) {
    sandbox::loadTables();
    player().setM_level(9);
    player().countChallenge(ChallengeCounter::Clean);
    player().m_serverDate = "260301120000";
    // Works out m_serverTotalSec from m_serverDate, so the date has to be set first.
    player().MakeTotalSec();
    player().CreateGameTimer();
    CatMtrlInven::getInstance()->add(101, 2);
    FurnitureInven::getInstance()->add(1, 12001, 1, 1);
    CollectionSetManager::getInstance()->updateCondition(eConditionType::Furniture, 10007, true);
    // Makes sure that the furniture has completed a set; without it the count of 0 after the
    // switch would prove nothing.
    ASSERT_EQ(FurnitureSetInven::getInstance()->count(), 1);

    ZamGameData::removesharedData();
    sandbox::showScene();
    // Time has to pass here: a timer that outlived the old record would push the new record's
    // m_serverTotalSec above 0.
    sandbox::runSeconds(2);

    EXPECT_EQ(player().getM_level(), 1);
    EXPECT_EQ(player().m_serverTotalSec, 0);
    EXPECT_EQ(player().challengeCount(ChallengeSet::Weekly, ChallengeCounter::Clean), 1);
    EXPECT_EQ(CatMtrlInven::getInstance()->count(), 0);
    EXPECT_EQ(FurnitureInven::getInstance()->count(), 0);
    EXPECT_EQ(FurnitureSetInven::getInstance()->count(), 0);
    EXPECT_FALSE(CollectionSetManager::getInstance()->getStatusBySetid(1, 0));
}

TEST(ServerClock, SkipsItsFirstFrameAndCountsAtMostOneSecondAFrame) {
    player().m_serverDate = "260301120000";
    player().MakeTotalSec();
    const std::int64_t start = player().m_serverTotalSec;
    // Each pair is a frame time and the total seconds expected after it. The first 5 are dropped.
    // 0.5 + 0.5 makes one second. 2.5 counts one and keeps 1.5, from which the next empty frame
    // takes another; the 0.5 still left completes a second with the last frame.
    const std::pair<float, int> frames[]{{5, 0}, {0.5f, 0}, {0.5f, 1}, {2.5f, 2}, {0, 3}, {0, 3}, {0.5f, 4}};
    for (const auto& [dt, seconds] : frames) {
        player().UpdateServerSec(dt);
        EXPECT_EQ(player().m_serverTotalSec - start, seconds);
        // The pending ticks grow in step with the clock, because nothing in this test collects
        // them.
        EXPECT_EQ(player().m_pendingSecTicks, seconds);
    }
}

TEST(ServerClock, KnowsTheCalendar) {
    // The week starts with Sunday as 1 and ends with Saturday as 7. The year 00 is 2000, whose
    // first day was a Saturday.
    for (const auto& [day, weekday] : {std::pair{"130106", 1}, {"130112", 7}, {"240229", 5}, {"000101", 7}}) {
        player().m_sYYMMDD = day;
        EXPECT_EQ(ZamGameData::get_DayOfWeek(), weekday) << day;
    }
    EXPECT_EQ(ZamGameData::total_days(1, 1, 1), 1);
    // 2100 is divisible by 100 but not by 400, so its February has no 29th day.
    EXPECT_EQ(ZamGameData::total_days(2100, 3, 1) - ZamGameData::total_days(2100, 2, 1), 28);
    // The result is the second day minus the first. 29 February is counted, and the noon in the
    // longer text adds nothing.
    EXPECT_EQ(ZamGameData::getDateDiff("240228", "240301120000"), 2);
    EXPECT_EQ(ZamGameData::getDateDiff("260101", "251231"), -1);
}

TEST(ServerClock, TheCashBackWindowExcludesBothOfItsEnds) {
    // The rules hold bare days as YYMMDD numbers, while the server date also carries the time; the
    // window reaches from the first second of the 1st to the last second of the 3rd.
    ZamRuleData::sharedData()->cash_sale_start = 260501;
    ZamRuleData::sharedData()->cash_sale_end = 260503;
    for (const auto& [now, shown] :
         {std::pair{"260501000000", false}, {"260501000001", true}, {"260503235958", true}, {"260503235959", false}}) {
        player().m_serverDate = now;
        player().updateIsShowCashBack();
        EXPECT_EQ(player().getIsShowCashback(), shown) << now;
    }
}

// The server names the event's first and last days as YYYYMMDD; the event runs between the first moment of the one
// and the last of the other, both excluded, by the device's clock.
TEST(CatEvent, RunsFromItsFirstDayToItsLastExcludingBothEnds) {
    CatEventDataManager& event = *CatEventDataManager::getInstance();
    for (const auto& [now, active] : {std::pair{"130430235959", false},
                                      {"130501000000", false},
                                      {"130501000001", true},
                                      {"130531235958", true},
                                      {"130531235959", false}}) {
        // The clock and both dates have to be in place before setEventData(), which settles from
        // them whether the event is active.
        engine::Clock::simulate(static_cast<double>(ZamUtility::calcTotalSec(now)));
        event.set_strEventStartTime("20130501");
        event.set_strEventEndTime("20130531");
        event.setEventData();
        EXPECT_EQ(event.get_bIsCatEventActive(), active) << now;
    }
    // The end day has become a full time: the century is gone and the last second of the day is
    // appended.
    EXPECT_EQ(event.get_strEventEndTime(), "130531235959");

    // The gold cat's buff counts down to its end, and "0" is no buff at all.
    for (const auto& [end, secondsLeft] :
         {std::pair{"130601000130", 91}, {"130601000000", 1}, {"130531235959", 0}, {"130530120000", 0}, {"0", 0}}) {
        // The clock still stands at 130531235959 from the last pass above. An end at 130601000130
        // is one second to midnight plus 90, so 91; an end in the past gives 0, not a negative
        // number.
        event.set_strEventBuffEndTime(end);
        event.setBuffRemainTime();
        EXPECT_EQ(std::pair(event.m_buffSecondsLeft, event.m_buffActive), std::pair(secondsLeft, secondsLeft > 0))
            << end;
    }
}

TEST(ActionPoints, RegenerateByWholePeriods) {
    constexpr int kIdle = -1;
    // elapsed is the age of the last regeneration before the call, carried its age afterwards;
    // kIdle means that the stored time is 0.
    const struct {
        int level, points, elapsed, newPoints, carried;
    } cases[]{
        {2, 0, 120, 0, 120},   {2, 0, 121, 10, 1},      {2, 0, 250, 20, 10},     {2, 90, 130, 100, kIdle},
        {1, 0, 1300, 82, 100}, {2, 130, 0, 100, kIdle}, {0, 5, 99999, 5, 99999},
    };
    player().m_APlimit = 100;
    const std::int64_t now = ZamUtility::getCurrentTimeSecond();
    // At level 2 a period is 120 seconds and gives 10 points, but it has to be exceeded: 120 gives
    // nothing, 121 gives 10 and carries 1, 250 gives 20 and carries 10. Level 1 has another rate:
    // 1200 of its 1300 seconds turn into 82 points. Points over the limit are cut to 100, and
    // level 0 changes nothing.
    for (const auto& c : cases) {
        player().setM_level(c.level);
        player().setM_AP(c.points);
        player().setM_lastAddAPtime(now - c.elapsed);
        player().addAP();
        EXPECT_EQ(player().getM_AP(), c.newPoints);
        // The stored time moves on by the periods used up, not to the present, so a started period
        // is not lost.
        EXPECT_EQ(player().getM_lastAddAPtime(), c.carried == kIdle ? 0 : now - c.carried);
    }
}

TEST(ActionPoints, ChargesRoundUpAndStopAtTheLimit) {
    using enum APChargeType;
    player().m_APlimit = 45;
    // Third adds 14 points, slightly less than 45 / 3. Half adds 22.5 rounded up to 23. Whole
    // would give 55 and stops at 45.
    for (const auto& [type, points] : {std::pair{Third, 24}, {Half, 33}, {Whole, 45}, {Refill, 45}}) {
        player().setM_AP(10);
        player().APCharge(type);
        EXPECT_EQ(player().getM_AP(), points);
    }
}

TEST(FixedTables, LimitsStepAtTheirUnlockLevels) {
    for (const auto& [level, clerks] : {std::pair{0, 0}, {1, 2}, {4, 3}, {5, 4}, {41, 8}, {42, 9}, {99, 10}})
        EXPECT_EQ(FixedTables::getClerkLimit(level), clerks) << level;
    EXPECT_EQ(FixedTables::getTotalAPLimitWithLevel(59), 6050);
    EXPECT_EQ(FixedTables::getViralFriendLevel(99), 1);
    EXPECT_EQ(FixedTables::getViralFriendLevel(300), 4);
    // Beyond level 60 the last entry goes on being used.
    EXPECT_EQ(FixedTables::getExpList(61), FixedTables::getExpList(60));
}

// The farthest levels that a reply can give stay in the tables.
TEST(FixedTables, LevelsAtTheEndsOfAReplyStayInTheTables) {
    using Int = std::numeric_limits<int>;
    const int lowest = boundedInt(Int::min()), highest = boundedInt(Int::max());
    EXPECT_EQ(FixedTables::getExpList(lowest), FixedTables::getExpList(1));
    EXPECT_EQ(FixedTables::getExpList(highest), FixedTables::getExpList(60));
    // A sum that wrapped around would come out negative and fail this comparison.
    EXPECT_GT(FixedTables::getPopularityMax(highest), highest);
    EXPECT_EQ(FurnitureInven::getBonusByLevel(lowest), 0);
}

TEST(Rules, LaterRowsOverrideKeyByKey) {
    setTable(Table::GameData,
             {{{"max_level", "25"}, {"newMtrl", "5,9"}, {"drunk_rate", "7"}, {"ClerkTip_chance", "0.25"}},
              {{"max_level", "30"}, {"ShowCoupon", "1"}, {"event_appear", "12"}}});
    ZamRuleData& rules = *ZamRuleData::sharedData();
    // Reads the table row by row, so it has to follow setTable().
    rules.initData();
    EXPECT_EQ(rules.max_level, 30);
    // The second row does not name newMtrl, so the first row's list stays; places after its two
    // entries hold -1.
    EXPECT_THAT(std::span(rules.newMtrl).first(3), testing::ElementsAre(5, 9, -1));
    EXPECT_EQ(std::pair(rules.drunk.rate, rules.thief.rate), std::pair(7, 0));
    EXPECT_EQ(rules.ClerkTip_chance, 0.25f);
    EXPECT_TRUE(rules.getisshowcoupon());
    // initData() also passes event_appear on to the cat event, outside the rules object.
    EXPECT_EQ(CatEventDataManager::getInstance()->get_iCheckTime(), 12);
    // Neither row sets these chances. Steps outside 1 to 15 give 100.
    for (const auto& [step, chance] : {std::pair{0, 100}, {1, 0}, {15, 60}, {16, 100}})
        EXPECT_EQ(rules.getM_waiting_level(step), chance);
}

TEST(SocialIdentity, ShortensNamesBetweenCharacters) {
    const std::tuple<const char*, int, const char*> cases[]{
        {"abcdefghijklmn", 10, "abcdefghijk..."},
        {"小貓小狗", 4, "小貓..."},
        {"小貓", 4, "小貓"},
        {"ééééé", 4, "éé..."},
        {"😺😺😺", 4, "😺😺..."},
        {"abc", 3, "abc"},
    };
    // With limit 10 eleven plain letters stay. With limit 4 two characters stay, whether UTF-8
    // needs two, three or four bytes for each, so no character is split. A text that loses nothing
    // gets no dots.
    for (const auto& [text, limit, shown] : cases) EXPECT_EQ(QmSocialUserData::cutHangle(text, limit), shown);
}

TEST(SocialIdentity, LoggingOutDropsTheProtectedTokens) {
    // The token must really be stored first, or its absence after the logout would mean nothing.
    ASSERT_TRUE(credentials().set("KAKAO_ACCESS_TOKEN", "secret"));
    QmSocialUserData::sharedQmSocialUserData()->clearUserData();
    EXPECT_FALSE(credentials().has("KAKAO_ACCESS_TOKEN"));
}

}  // namespace
