// The rules of the older calendar, shops and mystery boxes.
#include <gtest/gtest.h>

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
