// How the tutorial's bubble reveals its text, one character at a time, and where its pointer stands.
#include <algorithm>

#include <gtest/gtest.h>

#include "game/screens/quest/UIArrowAni.h"
#include "game/screens/quest/UITutorialGuide.h"
#include "tests/support/Sandbox.h"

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

// The finger stands at the circle's lower right, but by the window's right edge, where that would cut it off, it
// points from the lower left.
TEST(TutorialPointer, KeepsItsFingerInsideTheWindow) {
    constexpr Rect kWindow{{}, kWindowSize};
    const struct {
        float x;
        bool mirrored;
    } cases[] = {{300, false}, {590, false}, {620, true}, {636, true}};
    for (const auto& [x, mirrored] : cases) {
        const Ref<UIArrowAni> pointer = makeRef<UIArrowAni>();
        sandbox::showScene()->addChild(pointer);
        pointer->AddSprite();
        pointer->setMoveAni(tUiMove::TouchCircle, {x, 200}, {});
        const auto& parts = pointer->getChildren();
        const auto named =
            std::ranges::find(parts, "tutorial_pointer", [](const Ref<Node>& part) { return part->getName(); });
        ASSERT_NE(named, parts.end());
        const Node* circle = named->get();
        ASSERT_FALSE(circle->getChildren().empty());
        const Node& finger = *circle->getChildren().front();
        const Rect box = finger.worldBox();
        EXPECT_FALSE(box.empty()) << x;
        EXPECT_LE(box.right(), kWindow.right()) << x;
        EXPECT_GE(box.x, kWindow.x) << x;
        EXPECT_EQ(finger.getScaleX() < 0, mirrored) << x;
        EXPECT_EQ(box.center().x < x, mirrored) << x;
        pointer->removeFromParent();
    }
}

}  // namespace
