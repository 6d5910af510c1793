#include <gtest/gtest.h>

#include <optional>

#include "engine/Renderer.h"
#include "game/character/CzamCharacter.h"
#include "game/character/animation/CbaseSprite.h"
#include "tests/character/CharacterContent.h"

namespace {

constexpr ClothIds kOutfit{1, 0, 0, 1, 2, 0, 1, 1, 1, 1};
constexpr Size kPicture{120, 120};
constexpr Point kFeet{60, 20};

using Parts = std::vector<std::pair<const Node*, Rect>>;

Image paint(CzamCharacter& figure) {
    return renderer().paintImage(kPicture, kWhite, [&] { figure.visit(); });
}

// The parts that a watcher sees, with the boxes that they cover.
Parts watch(CzamCharacter& figure) {
    Parts parts;
    renderer().rehearse([&] { figure.visit(); },
                        [&](Node& node) {
                            parts.emplace_back(&node, renderer().matrix().apply({{}, node.getContentSize()}));
                        });
    return parts;
}

std::vector<Rect> boxes(const Parts& parts) {
    std::vector<Rect> boxes;
    for (const auto& [part, box] : parts) boxes.push_back(box);
    return boxes;
}

CzamCharacter* walker() {
    CzamCharacter* figure = CzamCharacter::figure(0, kOutfit, anim::kWalk);
    figure->setPosition(kFeet);
    return figure;
}

struct Change {
    const char* what;
    void (*apply)(CzamCharacter&);
    bool moves;
};

// A figure that draws what it drew before must still show each change at once, as a figure new to it shows it.
TEST(CharacterDrawing, AFigureDrawnAgainShowsWhatAFreshOneShows) {
    installCharacterContent();
    const Change kChanges[] = {
        {"tanned", [](CzamCharacter& figure) { figure.setTanning(true); }, false},
        {"a frame on", [](CzamCharacter& figure) { figure.goOneFrame(); }, true},
        {"moved",
         [](CzamCharacter& figure) {
             figure.setPosition(kFeet + Point{7, 3});
         },
         true},
        {"grown", [](CzamCharacter& figure) { figure.setScaleObject(1.5f); }, true},
    };
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        const Ref<CzamCharacter> painted = walker(), watched = walker(), fresh = walker();
        change.apply(*fresh);

        const Image before = paint(*painted);
        EXPECT_EQ(paint(*painted).rgba, before.rgba);
        change.apply(*painted);
        const Image after = paint(*painted);
        EXPECT_NE(after.rgba, before.rgba);
        EXPECT_EQ(after.rgba, paint(*fresh).rgba);

        const Parts seen = watch(*watched);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(watch(*watched), seen);
        change.apply(*watched);
        const Parts seenAfter = watch(*watched);
        if (change.moves) EXPECT_NE(boxes(seenAfter), boxes(seen));
        EXPECT_EQ(boxes(seenAfter), boxes(watch(*fresh)));
    }
}

// A part whose picture goes away between frames is not drawn from what was drawn before.
TEST(CharacterDrawing, APartTakenOffIsGoneFromTheNextDrawing) {
    installCharacterContent();
    const Ref<CzamCharacter> painted = walker(), watched = walker();
    const Image before = paint(*painted);
    const std::size_t partsSeen = watch(*watched).size();
    painted->drawList().back()->changeClotheAndRemoveResource();
    watched->drawList().back()->changeClotheAndRemoveResource();
    EXPECT_NE(paint(*painted).rgba, before.rgba);
    EXPECT_EQ(watch(*watched).size() + 1, partsSeen);
}

// What a figure drew holds only for the surface and the scissor that it drew on: drawn again into a picture of
// another height, or under a scissor, it shows what a fresh figure shows there.
TEST(CharacterDrawing, AFigureDrawnOnAnotherSurfaceOrUnderAScissorShowsWhatAFreshOneShows) {
    installCharacterContent();
    struct Case {
        const char* what;
        Size picture;
        std::optional<Rect> scissor;  // in pixels
    };
    const Case kCases[] = {
        {"a taller picture", {kPicture.width, kPicture.height * 2}, std::nullopt},
        {"a scissor over its lower half", kPicture, Rect{0, 0, kPicture.width * 2, kPicture.height}},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.what);
        const auto draw = [&](CzamCharacter& figure) {
            return renderer().paintImage(test.picture, kWhite, [&] {
                if (test.scissor) renderer().pushScissor(*test.scissor);
                figure.visit();
                if (test.scissor) renderer().popScissor();
            });
        };
        const Ref<CzamCharacter> painted = walker(), fresh = walker();
        const Image before = paint(*painted);
        const Image after = draw(*painted);
        EXPECT_EQ(after.rgba, draw(*fresh).rgba);
        EXPECT_NE(after.rgba, before.rgba);
        EXPECT_EQ(paint(*painted).rgba, before.rgba);
    }
}

// A figure sets a matrix for each of its parts: what is drawn after it, at the top of the drawing as the overlay is
// after the scene, is still placed as it would be alone.
TEST(CharacterDrawing, WhatIsDrawnAfterAFigureIsPlacedAsItWouldBeAlone) {
    installCharacterContent();
    const Ref<CzamCharacter> figure = walker();
    const Ref<Node> after = make<Node>();
    after->setPosition({30, 40});
    after->addChild(make<Node>());
    const auto placingOfAfter = [&](auto paint) {
        std::vector<Transform> placings;
        renderer().rehearse(paint, [&](Node& node) {
            if (&node == after.get() || node.getParent() == after.get()) placings.push_back(renderer().matrix());
        });
        return placings;
    };
    const auto alone = placingOfAfter([&] { after->visit(); });
    ASSERT_EQ(alone.size(), 2u);
    EXPECT_EQ(placingOfAfter([&] {
                  figure->visit();
                  after->visit();
              }),
              alone);
}

}  // namespace
