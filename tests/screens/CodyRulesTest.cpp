#include "game/screens/legacy/cody/SmainVars.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kTop = 1, kBottom = 2, kDress = 3, kShoes = 4, kAccessory = 5;

class CodyRules : public testing::Test {
protected:
    void addLicense(int kind, const char* themes, const char* types = "1", int subType = 0) {
        licenses.push_back({{"LicenseNum", std::to_string(licenses.size())},
                            {"Kind", std::to_string(kind)},
                            {"_THEME", themes},
                            {"_TYPE", types},
                            {"_SEX", "0"},
                            {"_SUBTYPE", std::to_string(subType)}});
    }

    std::string draw(int playerLevel = 1) {
        vars = {};
        vars.initData(licenses, {{{"_GRADE", "1"}, {"_THEME", "beach"}, {"Type", "1"}, {"_SEX", "0"}},
                                 {{"_GRADE", "6"}, {"_THEME", "gala"}, {"Type", "1"}, {"_SEX", "1"}}});
        return vars.randomizeByTheme(playerLevel);
    }

    void pick(int license) {
        for (const CodyCategory category : vars.getCategories()) {
            for (const CodyItem& item : vars.getIcons(category)) {
                if (item.LicenseNum == license) vars.pick(item);
            }
        }
    }

    PlistTable licenses;
    SmainVars vars;
};

TEST_F(CodyRules, ScoresTheLastPickOfEachCategoryAndOfEachKindOfAccessory) {
    for (const char* theme : {"beach", "city"}) {
        for (const int kind : {kTop, kShoes, kAccessory}) addLicense(kind, theme);
    }
    addLicense(kAccessory, "city", "1", 1);

    const struct {
        std::vector<int> picks;
        int score;
    } cases[] = {{{}, 0}, {{0, 1, 2}, 100}, {{0, 4, 5}, 58}, {{0, 3}, 12}, {{2, 5}, 12}, {{2, 6}, 46}};
    for (const auto& [picks, score] : cases) {
        draw();
        for (const int license : picks) pick(license);
        EXPECT_EQ(vars.getResult(), score) << testing::PrintToString(picks);
    }
    EXPECT_EQ(vars.getTimeLimit(), 30);
}

TEST_F(CodyRules, OffersSixItemsWithTheThemedOneAmongThemOnce) {
    addLicense(kBottom, "city,beach,snow");
    for (int i = 0; i < 9; ++i) addLicense(kBottom, "city");
    addLicense(kDress, "beach");
    addLicense(kTop, "city,snow,beach", "1,1");  // no type is left for its third theme
    for (int round = 0; round < 20; ++round) {
        draw();
        ASSERT_EQ(vars.getCategories(), (std::vector{CodyCategory::Dress, CodyCategory::Bottom}));
        const auto& offered = vars.getIcons(CodyCategory::Bottom);
        EXPECT_EQ(offered.size(), 6u);
        EXPECT_EQ(std::ranges::count(offered, 0, &CodyItem::LicenseNum), 1);
    }
    pick(0);
    EXPECT_EQ(vars.getResult(), 0) << "two categories make no game";
}

TEST_F(CodyRules, StartsOverPastTheLastGrade) {
    int drawnInLastGrade = 0;
    for (int round = 0; round < 100; ++round) {
        EXPECT_EQ(draw(61), "beach");
        drawnInLastGrade += !draw(60).empty();  // that grade has nothing for this customer
    }
    EXPECT_GT(drawnInLastGrade, 0);
    EXPECT_LT(drawnInLastGrade, 50);
}

TEST(CodyReward, FollowsTheScore) {
    const struct {
        int score, grade, gold, popularity;
    } cases[] = {{0, 0, 0, 0}, {1, 1, 100, 5}, {69, 1, 100, 5}, {70, 2, 140, 7}, {99, 2, 140, 7}, {100, 3, 200, 10}};
    for (const auto& [score, grade, gold, popularity] : cases) {
        const CodyReward reward = SmainVars::rewardFor(score, 1);
        EXPECT_EQ(std::tuple(reward.grade, reward.gold, reward.popularity), std::tuple(grade, gold, popularity))
            << score;
    }
}

}  // namespace
