// The rules behind the gift, quiz, beauty-order, collection and screenshot screens. The journeys play the screens.
#include <gtest/gtest.h>

#include "game/screens/shop/CPannelScreenShot.h"
#include "game/screens/shop/PopupCashAccessTerms.h"

namespace {

TEST(Screenshot, TheFileIsNamedByMonthDayAndTimeWithMonthsFromOne) {
    const std::pair<std::tm, const char*> cases[] = {
        {{.tm_sec = 5, .tm_min = 4, .tm_hour = 3, .tm_mday = 2, .tm_mon = 0}, "/pics/Purrloft_0102030405.PNG"},
        {{.tm_sec = 59, .tm_min = 59, .tm_hour = 23, .tm_mday = 31, .tm_mon = 11}, "/pics/Purrloft_1231235959.PNG"},
    };
    for (const auto& [when, name] : cases) EXPECT_EQ(CPannelScreenShot::fileName("/pics/", when), name);
}

TEST(CashTerms, EachKindHasItsTitleAndAnUnknownOneNone) {
    EXPECT_STREQ(PopupCashAccessTerms::titleOf(PopupCashAccessTerms::kCurrencyTerms), "ルビー利用規約");
    EXPECT_STREQ(PopupCashAccessTerms::titleOf(PopupCashAccessTerms::kPrivacyPolicy), "プライバシ-ポリシ-");
    EXPECT_STREQ(PopupCashAccessTerms::titleOf(PopupCashAccessTerms::kKinds), "");
    EXPECT_STREQ(PopupCashAccessTerms::titleOf(-1), "");
}

}  // namespace
