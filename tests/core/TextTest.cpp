/*
 * Feeds small inputs to the text, token, time and table helpers and compares exact results. The
 * time and level tests write to the shared ZamGameData first, because remaining time, day checks
 * and growth steps are worked out from the server date and player level it holds.
 */
#include "game/core/ZamMath.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/ZamGameData.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

TEST(Text, CuttingKeepsCharactersOfEveryLengthWhole) {
    const struct {
        const char* text;
        int count;
        const char* cut;
        int bytes;
    } cases[] = {
        {"abc", 3, "abc", 3},
        {"abc", 2, "ab...", 2},
        {"ab", 5, "ab", 3},
        {"a", 0, "...", 0},
        {"", 0, "", 0},
        {"가나다", 2, "가나...", 6},
        {"éé", 1, "é...", 2},
        {"🐱貓", 1, "🐱...", 4},
        {"a\xE8\xB2", 2, "a\xE8\xB2", 1},  // the last character is incomplete
    };
    // The count is in characters while korStrLen answers UTF-8 bytes: two of the three Hangul
    // syllables take 3 bytes each, so the answer is 6.
    for (const auto& c : cases) {
        EXPECT_EQ(cutStr(c.text, c.count), c.cut) << c.text;
        EXPECT_EQ(korStrLen(c.text, c.count), c.bytes) << c.text;
    }
}

TEST(Text, TokensStayInsideTheCallersArray) {
    std::array<int, 3> numbers{-1, -1, -1};
    // Empty tokens are skipped, which leaves 12ab, x and 7. The first reads as 12 and the second
    // as 0; 7 is dropped because the span holds two, so the third array element keeps its -1.
    EXPECT_EQ(ZamUtility::parseStrToInt(std::span(numbers).first(2), ",|", ",12ab,|x,7,"), 2);
    EXPECT_EQ(numbers, (std::array{12, 0, -1}));
    EXPECT_EQ(ZamUtility::ArrayByString("a,,b,", ","), (std::vector<std::string>{"a", "b"}));
}

TEST(Text, TheFormatRingGivesEachThreadItsOwnSlotsAndCutsLongTexts) {
    constexpr int kCallsEach = 128;
    std::set<const char*> mine, theirs;
    const auto take = [](std::set<const char*>& slots) {
        for (int call = 0; call < kCallsEach; ++call) slots.insert(MakeStr("%d", call));
    };
    std::thread other(take, std::ref(theirs));
    take(mine);
    other.join();
    mine.merge(theirs);
    // Two threads take 128 texts each, and 256 different pointers mean that no slot was shared
    // between them or used again within 128 calls.
    EXPECT_EQ(mine.size(), 2u * kCallsEach);
    EXPECT_EQ(std::string(MakeStr("%s", std::string(20000, 'x').c_str())).size(), 16383u);
}

TEST(TimeTexts, AreComparedWithTheServersTime) {
    ZamGameData::sharedData()->m_serverDate = "260310120000";
    EXPECT_EQ(ZamUtility::calcRemainTime("260310115930"), -30);
    EXPECT_EQ(ZamUtility::calcDateTimeInterval("260131", "260201000001"), 86401);
    EXPECT_TRUE(ZamUtility::IsToday("260310235959"));
    EXPECT_FALSE(ZamUtility::IsSameTodayWithOtherDay("260311000000"));
    EXPECT_FALSE(ZamUtility::CheckCleanDate("260310100100"));
    // With the server at noon, 10:00:00 is exactly two hours back and passes, while 10:01:00 does
    // not.
    EXPECT_TRUE(ZamUtility::CheckCleanDate("260310100000"));
    EXPECT_TRUE(ZamUtility::CheckCleanDate("260309115900"));
}

TEST(SmallRules, FollowTheirTables) {
    for (int part = 1; part <= 15; ++part) {
        EXPECT_EQ(ZamUtility::getPlistPartsByClientParts(ZamUtility::getClientPartsByPlistParts(part)), part);
    }
    EXPECT_EQ(ZamUtility::getPlistPartsByClientParts(4), 0);
    for (const auto& [text, type] : {std::pair("35", 35), {"38", 0}, {"3", 0}, {"035", 0}}) {
        EXPECT_EQ(ZamUtility::GetPlayerType(text), type) << text;
    }
    for (const auto& [level, step] : {std::pair(7, 0), {8, 1}, {13, 2}, {16, 3}, {19, 3}, {20, 4}}) {
        ZamGameData::sharedData()->setM_level(level);
        EXPECT_EQ(ZamUtility::getBabyGrowthStep(), step) << level;
    }
    EXPECT_EQ(ZamUtility::shiftPos(0, 1, 5, 5), IntPoint(6, 6));
    EXPECT_EQ(ZamUtility::arcShiftPos(5, 4, 4, 5), IntPoint(1, 0));
    EXPECT_EQ(ZamMath::randomWithMinMax(-3, 0), 0);
    EXPECT_EQ(ZamMath::randomWithMinMax(1, 2), 1);
}
