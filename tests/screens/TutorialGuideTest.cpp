// How the tutorial's bubble reveals its text, one character at a time.
#include <gtest/gtest.h>

#include "game/screens/quest/UITutorialGuide.h"

namespace {

using Cursor = UITutorialGuide::Cursor;

TEST(TutorialGuide, RevealsWholeCharactersAndSwallowsOnlyASpaceAfterAStop) {
    const struct {
        std::string text;
        std::vector<std::string> characters;
        Cursor end;
    } cases[] = {
        {"好!快", {"好", "!", "快"}, {.byte = 7, .wideColumn = 2, .narrowColumn = 1}},
        {"Hi. Yo", {"H", "i", ".", "Y", "o"}, {.byte = 6, .wideColumn = 4, .narrowColumn = 1}},
        {"對?\n是 的", {"對", "?", "\n", "是", " ", "的"}, {.byte = 12, .wideColumn = 2, .narrowColumn = 1, .line = 1}},
        {"完成!", {"完", "成", "!"}, {.byte = 7, .wideColumn = 2, .narrowColumn = 1}},
        {"", {}, {}},
    };
    for (const auto& [text, characters, end] : cases) {
        Cursor cursor;
        std::vector<std::string> revealed;
        for (std::string character; !(character = UITutorialGuide::nextCharacter(text, cursor)).empty();)
            revealed.push_back(character);
        EXPECT_EQ(revealed, characters) << text;
        EXPECT_EQ(cursor, end) << text;
        EXPECT_EQ(UITutorialGuide::nextCharacter(text, cursor), "") << text;
    }
}

}  // namespace
