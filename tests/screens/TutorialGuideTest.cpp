// How the tutorial's bubble reveals its text, one character at a time, and where its pointer stands.
#include <algorithm>
#include <cmath>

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

const Node* circleOf(const UIArrowAni& pointer) {
    const auto& parts = pointer.getChildren();
    const auto named =
        std::ranges::find(parts, "tutorial_pointer", [](const Ref<Node>& part) { return part->getName(); });
    return named == parts.end() ? nullptr : named->get();
}

// The caption pulses up to twice its size. Over a control in a corner of the screen it is pushed inwards, so that at
// its largest it neither leaves the screen nor lies on the outline of a window that reaches the screen's edge.
TEST(TutorialPointer, KeepsItsCaptionClearOfTheScreensEdges) {
    constexpr float kLargest = 2;
    constexpr float kWindowOutline = 2.5f, kGap = 2;
    constexpr float kInset = kWindowOutline + kGap;
    constexpr Rect kClear{{kInset, kInset}, {kWindowSize.width - 2 * kInset, kWindowSize.height - 2 * kInset}};
    const struct {
        Point target;
        bool moved;
    } cases[] = {{{320, 180}, false}, {{610, 185}, true}, {{20, 180}, true}, {{320, 335}, true}, {{630, 350}, true}};
    for (const auto& [target, moved] : cases) {
        const Ref<UIArrowAni> pointer = makeRef<UIArrowAni>();
        sandbox::showScene()->addChild(pointer);
        pointer->AddSprite();
        pointer->setMoveAni(tUiMove::TouchCircle, target, {});
        const Node* circle = circleOf(*pointer);
        ASSERT_NE(circle, nullptr);
        ASSERT_EQ(circle->getChildren().size(), 2u);
        const Node& caption = *circle->getChildren().back();
        const Point centre = caption.worldBox().center();
        const Size half = caption.getContentSize() * (kLargest / 2);
        const Rect largest{centre - Point{half.width, half.height}, half * 2};
        EXPECT_GT(largest.x, kClear.x) << target.x << "," << target.y;
        EXPECT_GT(largest.y, kClear.y) << target.x << "," << target.y;
        EXPECT_LT(largest.right(), kClear.right()) << target.x << "," << target.y;
        EXPECT_LT(largest.top(), kClear.top()) << target.x << "," << target.y;
        const Point unmoved = target + Point{25, 62.5} - circle->getContentSize().center();
        EXPECT_EQ(std::abs(centre.x - unmoved.x) + std::abs(centre.y - unmoved.y) > 0.01f, moved)
            << target.x << "," << target.y;
        pointer->removeFromParent();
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
        const Node* circle = circleOf(*pointer);
        ASSERT_NE(circle, nullptr);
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
