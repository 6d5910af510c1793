// The rules of the quest window.
#include <gtest/gtest.h>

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
