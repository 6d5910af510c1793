#include <gtest/gtest.h>

#include <vector>

#include "game/character/balloon/BalloonLayout.h"
#include "tests/support/Sandbox.h"

namespace {

constexpr Rect kWindow{{}, kWindowSize};

struct Case {
    const char* what;
    std::vector<Rect> boxes;  // from the front to the back
    std::vector<Point> moves;
    std::vector<Rect> controls = {};
    std::vector<Rect> owners = {};  // what each box hangs over
    std::vector<Rect> windows = {};
};

TEST(BalloonLayout, ABalloonComesInWholeAndOutOfTheWayOfItsNeighbours) {
    const Case cases[] = {
        {"inside", {{100, 100, 40, 40}}, {{}}},
        {"cut by the right edge", {{620, 100, 40, 40}}, {{-20, 0}}},
        {"cut by the left edge", {{-10, 100, 40, 40}}, {{10, 0}}},
        {"cut by the top edge", {{100, 340, 40, 40}}, {{0, -20}}},
        {"in the top right corner", {{630, 350, 40, 40}}, {{-30, -30}}},
        {"below the bottom edge its owner is off the screen", {{100, -10, 40, 40}}, {{}}},
        {"wholly outside", {{700, 100, 40, 40}, {100, 400, 40, 40}}, {{}, {}}},
        {"on one spot the back one goes up", {{100, 100, 40, 40}, {100, 100, 40, 40}}, {{}, {0, 40}}},
        {"a little overlap is left", {{100, 100, 40, 40}, {130, 100, 40, 40}}, {{}, {}}},
        {"at the top edge the back one goes aside", {{100, 320, 40, 40}, {100, 320, 40, 40}}, {{}, {40, 0}}},
        {"a third one on the spot goes aside",
         {{100, 100, 40, 40}, {100, 100, 40, 40}, {100, 100, 40, 40}},
         {{}, {0, 40}, {40, 0}}},
        {"one that comes in from the edge makes its own room",
         {{620, 100, 40, 40}, {590, 100, 40, 40}},
         {{-20, 40}, {}}},
        {"boxed in at the top edge it goes down",
         {{100, 320, 40, 40}, {60, 320, 40, 40}, {140, 320, 40, 40}, {100, 320, 40, 40}},
         {{}, {}, {}, {0, -40}}},
        {"no room within reach",
         {{100, 320, 40, 40}, {60, 320, 40, 40}, {140, 320, 40, 40}, {100, 280, 40, 40}, {100, 320, 40, 40}},
         {{}, {}, {}, {}, {}}},
        {"one under a control moves off it", {{100, 300, 40, 40}}, {{0, -20}}, {{90, 320, 60, 40}}},
        {"one that comes in beside a control", {{620, 100, 40, 40}}, {{-60, 0}}, {{600, 90, 40, 60}}},
        {"one that would come in under the controls stays cut",
         {{620, 100, 40, 40}},
         {{}},
         {{600, 90, 40, 60}, {560, 90, 40, 60}}},
        {"wholly above the window over one who stands in it",
         {{100, 400, 40, 40}},
         {{0, -80}},
         {},
         {{110, 320, 20, 20}}},
        {"wholly above over one who stands under a control",
         {{100, 400, 40, 40}},
         {{0, -120}},
         {{80, 320, 80, 40}},
         {{110, 330, 20, 20}}},
        {"wholly outside over one who is out too", {{100, 400, 40, 40}}, {{}}, {}, {{110, 370, 20, 20}}},
        {"one that a window covers goes out of the screen",
         {{100, 200, 40, 40}},
         {{0, -280}},
         {},
         {},
         {{0, 0, 640, 250}}},
        {"one that a window's edge covers a little stays", {{100, 240, 40, 40}}, {{}}, {}, {}, {{0, 0, 640, 250}}},
        {"one cut by the edge and covered goes out as well",
         {{620, 200, 40, 40}},
         {{0, -280}},
         {},
         {},
         {{0, 0, 640, 250}}},
        {"one that a window covers makes no room for itself",
         {{100, 200, 40, 40}, {100, 200, 40, 40}},
         {{0, -280}, {0, -280}},
         {},
         {},
         {{0, 0, 640, 250}}},
        {"off a control it goes down", {{100, 310, 40, 40}}, {{0, -20}}, {{90, 330, 60, 30}}},
        {"but not under a window", {{100, 310, 40, 40}}, {{}}, {{90, 330, 60, 30}}, {}, {{0, 0, 640, 305}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Point> moves = BalloonLayout::movesFor(c.boxes, kWindow, c.controls, c.owners, c.windows);
        ASSERT_EQ(moves.size(), c.moves.size());
        for (std::size_t index = 0; index < moves.size(); ++index) {
            EXPECT_NEAR(moves[index].x, c.moves[index].x, 0.01) << index;
            EXPECT_NEAR(moves[index].y, c.moves[index].y, 0.01) << index;
        }
    }
}

// A zoomed map with a two-part balloon near its right edge, and a hidden one on the same spot.
class LaidOutBalloons : public testing::Test {
protected:
    LaidOutBalloons() {
        sandbox::showScene()->addChild(map);
        map->setScale(2);
        for (Node* node : {owner.get(), hiddenOwner.get(), bubble.get(), line.get(), hidden.get()}) map->addChild(node);
        for (Node* part : {bubble.get(), hidden.get()}) {
            part->setContentSize({30, 20});
            part->setAnchorPoint(kAnchorBottom);
        }
        line->setContentSize({20, 5});
        line->setAnchorPoint(kAnchorCenter);
        hidden->setVisible(false);
        layout.place(owner, bubble, kHome);
        layout.place(owner, line, kHome + kLine);
        layout.place(hiddenOwner, hidden, kHome);
    }

    static constexpr Point kHome{310, 100};
    static constexpr Point kLine{0, 10};
    static constexpr Point kInward{-5, 0};  // 10 window points on the zoomed map
    static constexpr Point kStep{-20, 0};
    BalloonLayout& layout = *BalloonLayout::getInstance();
    Ref<Node> map = makeRef<Node>();
    Ref<Node> owner = makeRef<Node>();
    Ref<Node> hiddenOwner = makeRef<Node>();
    Ref<Node> bubble = makeRef<Node>();
    Ref<Node> line = makeRef<Node>();
    Ref<Node> hidden = makeRef<Node>();
};

TEST_F(LaidOutBalloons, TheWholeBalloonMovesInWhileTheMapShowsItsHomeAtTheEdge) {
    // At home the bubble spans 590 to 650 of the window: 10 too far, which is 5 points on the zoomed map.
    layout.arrange();
    EXPECT_EQ(bubble->worldBox(), Rect(580, 200, 60, 40));
    EXPECT_EQ(bubble->getPosition(), kHome + kInward);
    EXPECT_EQ(line->getPosition(), kHome + kLine + kInward);
    EXPECT_EQ(hidden->getPosition(), kHome);

    map->setPosition({-100, 0});
    layout.arrange();
    EXPECT_EQ(bubble->getPosition(), kHome);

    // The owner's step moves the home, and the move is worked out again from there.
    map->setPosition({});
    layout.move(owner, kStep);
    layout.arrange();
    EXPECT_EQ(bubble->getPosition(), kHome + kStep);
}

TEST_F(LaidOutBalloons, AForgottenBalloonIsLeftWhereItIs) {
    layout.forget(owner);
    layout.arrange();
    EXPECT_EQ(bubble->getPosition(), kHome);
    // A shown neighbour on the spot now yields to nothing but the edge.
    hidden->setVisible(true);
    layout.arrange();
    EXPECT_EQ(hidden->getPosition(), kHome + kInward);
}

TEST_F(LaidOutBalloons, ABalloonOverSomeoneAtTheTopOfTheWindowComesDownFromAboveIt) {
    // The figure's feet stand 20 below the top edge on the zoomed map; its bubble is wholly above the window.
    const Ref<Node> figure = makeRef<Node>();
    map->addChild(figure);
    figure->setPosition({100, 170});
    const Point home{100, 190};
    layout.place(owner, bubble, home);
    layout.place(owner, line, home + kLine);
    layout.hangOver(owner, figure);
    layout.arrange();
    EXPECT_EQ(bubble->worldBox(), Rect(170, 320, 60, 40));
    EXPECT_EQ(line->getPosition(), home + kLine + Point(0, -30));

    // Once the figure has gone past the edge too, its balloon stays where it hangs.
    map->setPosition({0, 60});
    layout.arrange();
    EXPECT_EQ(bubble->getPosition(), home);
}

TEST(LaidOutPanels, APanelAsLargeAsTheWindowIsKeptInByItsPictures) {
    const Ref<Node> map = makeRef<Node>();
    sandbox::showScene()->addChild(map);
    const Ref<Node> panel = makeRef<Node>();
    panel->setContentSize(kWindowSize);
    const Ref<Node> picture = makeRef<Node>();
    picture->setContentSize({40, 40});
    picture->setPosition({20, 300});
    panel->addChild(picture);
    map->addChild(panel);

    // The picture stands 10 past the right edge, and the panel comes back by that much, again each frame.
    BalloonLayout& layout = *BalloonLayout::getInstance();
    layout.placePanel(panel, {590, 0});
    for (int frame = 0; frame < 2; ++frame) {
        layout.arrange();
        EXPECT_EQ(picture->worldBox(), Rect(600, 300, 40, 40));
    }
}

TEST(BalloonLayout, AWindowCoversWhatItDrawsButNotItsLayerOrShade) {
    const Ref<Node> screen = makeRef<Node>();
    screen->setContentSize(kWindowSize);
    const auto addPart = [&screen](Rect box) {
        Node* part = make<Node>();
        part->setPosition(box.origin());
        part->setContentSize(box.size());
        screen->addChild(part);
        return part;
    };
    addPart({-20, -20, 680, 400});  // the shade
    addPart({10, 10, 620, 200});    // the panel
    addPart({20, 210, 80, 30});     // a tab
    addPart({600, 200, 60, 60});    // a button the right edge cuts
    addPart({300, 300, 0, 0});      // a holder that draws nothing
    addPart({200, 300, 40, 40})->setVisible(false);
    EXPECT_EQ(BalloonLayout::windowBox(*screen), Rect(10, 10, 630, 250));
    screen->setPosition({0, -100});  // sliding in from below
    EXPECT_EQ(BalloonLayout::windowBox(*screen), Rect(10, 0, 630, 160));
}

}  // namespace
