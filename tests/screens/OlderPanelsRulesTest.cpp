/*
 * Checks the arithmetic and text rules of several panels through their static and free functions,
 * without building a screen. Each test walks a table of inputs and expected results, and the
 * failure message names the input. The cases sit mostly on both sides of a boundary, such as level
 * 10 and 11 or 5 and 6 friends, because that is where rounding and off-by-one changes show. No
 * state is shared between the tests, so their order does not matter.
 */
#include "game/screens/legacy/friends/CPannelFriendShop.h"
#include "game/screens/legacy/friends/CPannelInboxDP.h"
#include "game/screens/legacy/panels/CPannelSales.h"
#include "game/screens/legacy/panels/PopupFurnitureTask.h"
#include "game/screens/legacy/quest/CPannelShopUpgrade.h"
#include "game/screens/legacy/quest/EpisodeRules.h"
#include "game/screens/legacy/quest/OlderQuestText.h"

#include <gtest/gtest.h>

namespace {

constexpr long long kHour = 3600;

// Whole days are dropped, not added to the hours: 49 hours and 75 seconds leaves 1 hour, 1 minute
// and 15 seconds, written 01:01:15. Exactly 24 hours therefore reads the same as zero.
TEST(OlderPanelsRules, CountsDownInHoursOfTheDayMinutesAndSeconds) {
    const struct {
        long long seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"},          {9, "00:00:09"},          {59, "00:00:59"},
                 {61, "00:01:01"},         {kHour, "01:00:00"},      {kHour * 23 + 3599, "23:59:59"},
                 {kHour * 24, "00:00:00"}, {kHour * 25, "01:00:00"}, {kHour * 49 + 75, "01:01:15"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(PopupFurnitureTask::countdownText(seconds), text) << seconds;
    }
}

// A band of ten levels includes its upper end, so 10 still sells 100 and 11 starts 120. Each band
// adds 20 until 51, from where the batch stays at 200.
TEST(OlderPanelsRules, SellsLargerBatchesAtHigherLevels) {
    const struct {
        int level;
        int batch;
    } cases[] = {{0, 100},  {10, 100}, {11, 120}, {20, 120}, {21, 140}, {30, 140},
                 {31, 160}, {40, 160}, {41, 180}, {50, 180}, {51, 200}, {120, 200}};
    for (const auto& [level, batch] : cases) EXPECT_EQ(CPannelSales::SalesLevel(level), batch) << level;
}

// Gold and experience are cut down after multiplying by the count, not per piece: 33 x 0.6 x 7 =
// 138.6 pays 138, while cutting 19.8 first would pay 133. Gems round up instead, so 101 pieces in
// batches of 100 take 2, and no pieces take none.
TEST(OlderPanelsRules, PaysSixTenthsOfThePriceAndAGemABatchRoundedUp) {
    const struct {
        int price;
        double exp;
        int count;
        int batch;
        long long gold;
        long long expEarned;
        int gems;
    } cases[] = {{40, 2, 250, 100, 6000, 500, 3}, {40, 2, 100, 100, 2400, 200, 1}, {40, 2, 101, 100, 2424, 202, 2},
                 {33, 1.5, 7, 120, 138, 10, 1},   {50, 3, 0, 100, 0, 0, 0},        {9, 0.5, 1, 200, 5, 0, 1}};
    for (const auto& [price, exp, count, batch, gold, expEarned, gems] : cases) {
        const CPannelSales::Figures figures = CPannelSales::figuresFor(price, exp, count, batch);
        EXPECT_EQ(figures.gold, gold) << price << " x " << count;
        EXPECT_EQ(figures.exp, expEarned) << exp << " x " << count;
        EXPECT_EQ(figures.gems, gems) << count << " by " << batch;
        EXPECT_EQ(figures.actionPoints, 0);
    }
}

TEST(OlderPanelsRules, NumbersEpisodesWithTwoDigits) {
    EXPECT_EQ(older_quest::episodeLabel(9), "EP 09 :");
    EXPECT_EQ(older_quest::episodeLabel(10), "EP 10 :");
    EXPECT_EQ(CPannelShopUpgrade::setEpsodeStringNumber(9), "EPISODE 09");
    EXPECT_EQ(CPannelShopUpgrade::setEpsodeStringNumber(10), "EPISODE 10");
}

// Three episodes share a tab, counted from zero: (15 - 1) / 3 gives tab 4 and (16 - 1) / 3 gives
// tab 5.
TEST(OlderPanelsRules, OpensTheTabsOfTheEpisodesReached) {
    const struct {
        int episode;
        int tab;
    } cases[] = {{1, 0}, {3, 0}, {4, 1}, {6, 1}, {7, 2}, {15, 4}, {16, 5}, {18, 5}};
    for (const auto& [episode, tab] : cases) EXPECT_EQ(episode_rules::tabOf(episode), tab) << episode;
}

// The reached picture runs 0, 1, 2 and returns to 0 once the slot is passed, while the greyed one
// trails the position by one and does not wrap. Slot 2 at story 4 stands at position 3, which
// gives 0 reached and 2 greyed. Before a slot begins the numbers go below zero and are not
// clamped.
TEST(OlderPanelsRules, ReachesAndGreysTheEpisodesPicturesAlongTheLine) {
    // The first slot counts its quests from one further on than the others.
    const struct {
        int slot;
        int story;
        int reached;
        int greyed;
    } cases[] = {{1, 0, 0, -1}, {1, 1, 1, 0}, {1, 2, 2, 1}, {1, 3, 0, 2}, {2, 0, -1, -2},
                 {2, 1, 0, -1}, {2, 2, 1, 0}, {2, 3, 2, 1}, {2, 4, 0, 2}, {5, 9, 2, 1}};
    for (const auto& [slot, story, reached, greyed] : cases) {
        EXPECT_EQ(episode_rules::reachedPicture(slot, story), reached) << slot << "/" << story;
        EXPECT_EQ(episode_rules::greyedPicture(slot, story), greyed) << slot << "/" << story;
    }
}

// An episode takes three story steps, so the progress is the remainder by 3. The row goes round 0,
// 1, 2 and the check stays one row behind it: story 12 has row 2 and check 1, story 15 returns to
// row 0 with check 2. Story 6 has no row behind it and gives -1.
TEST(OlderPanelsRules, FollowsTheCurrentEpisodeOfTheShopUpgrade) {
    const struct {
        int story;
        int checks;
        int row;
        int progress;
    } cases[] = {{6, -1, 0, 0}, {8, -1, 0, 2}, {9, 0, 1, 0},  {10, 0, 1, 1}, {12, 1, 2, 0},
                 {14, 1, 2, 2}, {15, 2, 0, 0}, {17, 2, 0, 2}, {18, 0, 1, 0}};
    for (const auto& [story, checks, row, progress] : cases) {
        EXPECT_EQ(episode_rules::checkStep(story), checks) << story;
        EXPECT_EQ(episode_rules::currentRow(story), row) << story;
        EXPECT_EQ(episode_rules::progressInEpisode(story), progress) << story;
    }
}

// A full page does not open an empty one after it: 5 friends end on page 0 and 6 on page 1. No
// friends still leaves page 0 as the last.
TEST(OlderPanelsRules, PagesFriendsByFivesWithArrowsOnlyWhereThereIsMore) {
    const struct {
        int friends;
        int lastPage;
    } pages[] = {{0, 0}, {1, 0}, {5, 0}, {6, 1}, {10, 1}, {11, 2}, {51, 10}};
    for (const auto& [friends, lastPage] : pages) {
        EXPECT_EQ(CPannelFriendShop::lastPageFor(friends), lastPage) << friends;
    }
    const struct {
        int page;
        int lastPage;
        bool left;
        bool right;
    } arrows[] = {{0, 0, false, false}, {0, 2, false, true}, {1, 2, true, true}, {2, 2, true, false}};
    for (const auto& [page, lastPage, left, right] : arrows) {
        // The left arrow is the first of the pair.
        EXPECT_EQ(CPannelFriendShop::arrowsFor(page, lastPage), std::make_pair(left, right)) << page << "/" << lastPage;
    }
}

// The kind stands before the comma and the amount after it. The two are read independently, so
// "hearts,7" turns into gold but keeps its 7, and a message without a comma is worth 0.
TEST(OlderPanelsRules, ReadsALettersRewardAndPaysAnUnknownKindAsGold) {
    const struct {
        const char* message;
        LetterReward type;
        int value;
    } cases[] = {{"gold,120", LetterReward::Gold, 120}, {"exp,30", LetterReward::Exp, 30},
                 {"mtrl,4", LetterReward::Material, 4}, {"hearts,7", LetterReward::Gold, 7},
                 {"gold", LetterReward::Gold, 0},       {"", LetterReward::Gold, 0}};
    for (const auto& [message, type, value] : cases) {
        EXPECT_EQ(CPannelInboxDP::rewardTypeOf(message), type) << message;
        EXPECT_EQ(CPannelInboxDP::rewardValueOf(message), value) << message;
    }
}

}  // namespace
