// The rules of the quest window and of the talk before a quest.
#include <gtest/gtest.h>

#include "game/screens/quest/CPannelQuestNpcTalk.h"
#include "game/screens/quest/PopupQuest.h"

TEST(QuestWindow, OnlyGoldExperienceAndPopularityConditionsShowAValueBox) {
    constexpr struct {
        QUEST_KIND kind;
        bool box;
    } kCases[] = {
        {QUEST_KIND::EarnGold, true},     {QUEST_KIND::EarnExp, true},         {QUEST_KIND::HoldGold, true},
        {QUEST_KIND::HoldExp, true},      {QUEST_KIND::SpendGold, true},       {QUEST_KIND::ReachPopularity, true},
        {QUEST_KIND::SpendHearts, false}, {QUEST_KIND::BuyFurniture, false},   {QUEST_KIND::GainMaterial, false},
        {QUEST_KIND::HireClerk, false},   {QUEST_KIND::FinishAlertJob, false}, {QUEST_KIND::None, false},
    };
    for (const auto& [kind, box] : kCases)
        EXPECT_EQ(PopupQuest::showsValueBox(kind), box) << "kind " << static_cast<int>(kind);
}

TEST(QuestNpcTalk, MeasuresTheRowFromTheRevealPositionToItsNewLine) {
    const std::string fifteen = "一二三四五六七八九十甲乙丙丁戊";
    const struct {
        std::string line;
        std::size_t from;
        int width;
    } cases[] = {
        {"", 0, 4},                         // only the one narrow step of margin
        {"1.2", 0, 19},                     // (3 + 1) x 4.875
        {"好 !", 0, 26},                    // a space is narrow: 11.7 + 3 x 4.875
        {"你好\n嗎", 0, 28},                // stops at the new line
        {"你好\n嗎", 7, 16},                // the next row starts after it
        {fifteen + "!?.", 0, 195},          // 175.5 + 19.5: a running sum falls short at 194
        {fifteen + fifteen + "1", 0, 360},  // 351 + 9.75
    };
    for (const auto& [line, from, width] : cases)
        EXPECT_EQ(CPannelQuestNpcTalk::rowWidth(line, from), width) << line << " from " << from;
}
