// The rules of the older calendar, shops and mystery boxes.
#include <gtest/gtest.h>

#include "game/data/older/CmtrlItem.h"
#include "game/screens/legacy/shops/GameSceneMTRL.h"
#include "game/screens/legacy/small/PopupDailyBonus.h"

TEST(OlderDailyBonus, MarksTheDaysReachedWithinTheWeekAndAllOutsideIt) {
    constexpr struct {
        int count;
        int marked;  // days from the first that are marked
    } kCases[] = {{0, 7}, {1, 1}, {3, 3}, {6, 6}, {7, 7}, {12, 7}, {-1, 7}};
    for (const auto& [count, marked] : kCases) {
        for (int day = 0; day < PopupDailyBonus::kDays; ++day)
            EXPECT_EQ(PopupDailyBonus::isDayShown(day, count), day < marked) << "day " << day << " of " << count;
    }
}

TEST(OlderMaterialBucket, HoldsThreeAndMarksTodaysMaterials) {
    CmtrlManager::g_toDayItem = {"3", "5", ""};
    GameSceneMTRL::removeBuyBucketList();
    GameSceneMTRL::setBuyType(GameSceneMTRL::kGems);
    EXPECT_TRUE(GameSceneMTRL::addBuyBucket({3, 1}));
    EXPECT_TRUE(GameSceneMTRL::addBuyBucket({7, 2}));
    EXPECT_TRUE(GameSceneMTRL::addBuyBucket({5, 1}));
    EXPECT_FALSE(GameSceneMTRL::addBuyBucket({9, 1}));
    const std::vector<std::vector<std::string>> rows = {
        {"3", "1", "2", "1"}, {"7", "2", "2", "2"}, {"5", "1", "2", "1"}};
    EXPECT_EQ(GameSceneMTRL::bucketRows(), rows);
    // An empty slot of today's list is no material.
    EXPECT_FALSE(GameSceneMTRL::isTodayMaterial(0));
    GameSceneMTRL::removeBuyBucketList();
    EXPECT_TRUE(GameSceneMTRL::bucketRows().empty());
}
