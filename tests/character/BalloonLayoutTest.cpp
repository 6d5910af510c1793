#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/character/balloon/BalloonLayout.h"
#include "tests/support/Sandbox.h"

namespace {

constexpr Rect kWindow{{}, kWindowSize};

// The moves worked out the plain way, each box against every box placed before it, as the layout did before it
// filed the boxes by where they stand: the layout must find the same moves, ties included.
namespace pairwise {

constexpr float kGap = 3;                  // between balloons, which may not overlap that
constexpr float kMostCovered = 1.0f / 50;  // by a control or a window
constexpr float kMostlyCovered = 1.0f / 3;
constexpr float kRounding = 0.01f;
constexpr float kEdgeClearance = kGap;  // inside the window's edges but the bottom one

struct Placed {
    Rect box;
    float share;  // of the smaller box, that the two may overlap by
};

float area(Rect box) { return box.width * box.height; }
Rect moved(Rect box, Point by) { return {box.origin() + by, box.size()}; }
bool hides(Rect a, Rect b, float share) { return area(a.intersection(b)) > share * std::min(area(a), area(b)); }
bool hidesAny(Rect box, std::span<const Placed> others) {
    return std::ranges::any_of(others, [box](const Placed& other) { return hides(box, other.box, other.share); });
}
float costOf(Point by) { return std::abs(by.x) * 1.5f + (by.y >= 0 ? by.y : -by.y * 2); }
Rect roomIn(Rect window) {
    return {window.x + kEdgeClearance, window.y, window.width - 2 * kEdgeClearance, window.height - kEdgeClearance};
}

std::optional<Point> aside(Rect box, std::span<const Placed> placed, Rect window) {
    const Rect room = roomIn(window);
    const float reach = std::max(box.width, box.height) + kGap;
    std::optional<Point> best;
    for (const Placed& each : placed) {
        const Rect other = each.box;
        const Point candidates[] = {
            {0, other.top() - box.y}, {other.right() - box.x, 0}, {other.x - box.right(), 0}, {0, other.y - box.top()}};
        for (const Point by : candidates) {
            if (std::max(std::abs(by.x), std::abs(by.y)) > reach) continue;
            const Rect there = moved(box, by);
            const bool inWindow = there.x >= room.x - kRounding && there.right() <= room.right() + kRounding &&
                                  there.top() <= room.top() + kRounding &&
                                  there.y >= std::min(box.y, room.y) - kRounding;
            if (!inWindow || hidesAny(there, placed)) continue;
            if (!best || costOf(by) < costOf(*best)) best = by;
        }
    }
    return best;
}

std::vector<Point> movesFor(std::span<const Rect> boxes, Rect window, std::span<const Rect> controls,
                            std::span<const Rect> owners, std::span<const Rect> windows) {
    std::vector<Point> moves(boxes.size());
    std::vector<Placed> placed;
    for (const Rect box : controls) placed.push_back({box, kMostCovered});
    for (const Rect box : windows) placed.push_back({box, kMostCovered});
    for (const bool cut : {false, true}) {
        for (std::size_t index = 0; index < boxes.size(); ++index) {
            const Rect box = boxes[index];
            const Point gone{0, window.y - box.top() - box.height};
            const bool ownerShows = index < owners.size() && owners[index].intersects(window);
            if (!(box.intersects(window) || ownerShows)) continue;
            if (std::ranges::any_of(windows, [box](Rect other) { return hides(box, other, kMostlyCovered); })) {
                if (!cut) moves[index] = gone;
                continue;
            }
            const Rect room = roomIn(window);
            Point by;
            if (box.right() > room.right()) by.x = room.right() - box.right();
            if (box.x + by.x < room.x) by.x = room.x - box.x;
            if (box.top() > room.top()) by.y = room.top() - box.top();
            if ((by != Point{}) != cut) continue;
            if (hidesAny(moved(box, by), placed)) {
                if (const std::optional<Point> more = aside(moved(box, by), placed, window)) {
                    by = by + *more;
                } else if (cut && !hidesAny(box, placed)) {
                    by = {};
                } else {
                    moves[index] = gone;
                    continue;
                }
            }
            moves[index] = by;
            const Rect there = moved(box, by);
            placed.push_back({{there.x - kGap, there.y - kGap, there.width + 2 * kGap, there.height + 2 * kGap}, 0});
        }
    }
    return moves;
}

}  // namespace pairwise

// Where the plain search moves a box by `move`, the balloon drawn at `drawn` stands there, to `near`; except that where
// the search sends it out of sight, the layout may leave it where it last set it out of sight, so long as it shows
// nothing there: a whole height below the window, as the search sends it.
testing::AssertionResult standsAsMoved(Rect drawn, Rect box, Point move, float near) {
    const Point gone{0, kWindow.y - box.top() - box.height};
    if (move == gone) {
        if (drawn.top() <= kWindow.y - drawn.height + pairwise::kRounding) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "out of sight, yet its top stands at " << drawn.top() << ", " << drawn.height << " high";
    }
    const Point expected = box.origin() + move;
    if (std::abs(drawn.x - expected.x) <= near && std::abs(drawn.y - expected.y) <= near)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "stands at " << drawn.x << ", " << drawn.y << " rather than " << expected.x
                                       << ", " << expected.y;
}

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
        {"cut by the right edge, it keeps the gap inside", {{620, 100, 40, 40}}, {{-23, 0}}},
        {"cut by the left edge", {{-10, 100, 40, 40}}, {{13, 0}}},
        {"cut by the top edge", {{100, 340, 40, 40}}, {{0, -23}}},
        {"in the top right corner", {{630, 350, 40, 40}}, {{-33, -33}}},
        {"nearer the edge than the gap",
         {{599, 200, 40, 40}, {100, 319, 40, 40}, {1, 100, 40, 40}},
         {{-2, 0}, {0, -2}, {2, 0}}},
        {"the gap from the edges", {{597, 200, 40, 40}, {100, 317, 40, 40}, {3, 100, 40, 40}}, {{}, {}, {}}},
        {"below the bottom edge its owner is off the screen", {{100, -10, 40, 40}}, {{}}},
        {"wholly outside", {{700, 100, 40, 40}, {100, 400, 40, 40}}, {{}, {}}},
        {"on one spot the back one goes up, a gap above", {{100, 100, 40, 40}, {100, 100, 40, 40}}, {{}, {0, 43}}},
        {"a gap of three points is left", {{100, 100, 40, 40}, {143, 100, 40, 40}}, {{}, {}}},
        {"nearer, it moves to the gap", {{100, 100, 40, 40}, {141, 100, 40, 40}}, {{}, {2, 0}}},
        {"at the top edge the back one goes aside", {{100, 317, 40, 40}, {100, 317, 40, 40}}, {{}, {43, 0}}},
        {"a third one on the spot goes aside",
         {{100, 100, 40, 40}, {100, 100, 40, 40}, {100, 100, 40, 40}},
         {{}, {0, 43}, {43, 0}}},
        {"one that comes in from the edge makes its own room",
         {{620, 100, 40, 40}, {590, 100, 40, 40}},
         {{-23, 43}, {}}},
        {"boxed in at the top edge it goes down",
         {{100, 317, 40, 40}, {57, 317, 40, 40}, {143, 317, 40, 40}, {100, 317, 40, 40}},
         {{}, {}, {}, {0, -43}}},
        {"with no room within reach it goes out of the screen rather than come near one",
         {{100, 317, 40, 40}, {57, 317, 40, 40}, {143, 317, 40, 40}, {100, 274, 40, 40}, {100, 317, 40, 40}},
         {{}, {}, {}, {}, {0, -397}}},
        {"one under a control moves off it", {{100, 300, 40, 40}}, {{0, -20}}, {{90, 320, 60, 40}}},
        {"so does one that a control covers a little", {{100, 300, 40, 40}}, {{-10, 0}}, {{130, 290, 40, 60}}},
        {"one that a control covers and that finds no room goes out of the screen",
         {{100, 200, 40, 40}},
         {{0, -280}},
         {{60, 160, 120, 120}}},
        {"one that comes in beside a control", {{620, 100, 40, 40}}, {{-60, 0}}, {{600, 90, 40, 60}}},
        {"one that would come in under a control stays cut where it hides nothing",
         {{625, 100, 40, 40}},
         {{}},
         {{590, 90, 35, 60}}},
        {"but not under the control", {{620, 100, 40, 40}}, {{0, -180}}, {{600, 90, 40, 60}, {560, 90, 40, 60}}},
        {"wholly above the window over one who stands in it",
         {{100, 400, 40, 40}},
         {{0, -83}},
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
        {"one that a window's edge covers a little moves off it",
         {{100, 240, 40, 40}},
         {{0, 10}},
         {},
         {},
         {{0, 0, 640, 250}}},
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
        {"but not under a window", {{100, 310, 40, 40}}, {{0, -390}}, {{90, 330, 60, 30}}, {}, {{0, 0, 640, 305}}},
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

// Crowds of balloons on a coarse grid of places and sizes, so that many meet and many moves cost the same, under a
// few controls along the edges and now and then a window.
TEST(BalloonLayout, ACrowdIsLaidOutAsByTryingEveryPair) {
    constexpr Size kSizes[] = {{40, 40}, {30, 20}, {24, 30}, {60, 40}, {50, 25}};
    constexpr int kCrowds = 120;
    std::mt19937 chance(1);
    const auto anywhere = [&](float from, float to, float step) {
        return from + step * static_cast<float>(std::uniform_int_distribution<int>(0, int((to - from) / step))(chance));
    };
    for (int crowd = 0; crowd < kCrowds; ++crowd) {
        const int count = std::array{3, 20, 60, 150, 300}[crowd % 5];
        const float step = crowd % 2 ? 10 : 2.5f;
        std::vector<Rect> boxes, owners, controls, windows;
        for (int index = 0; index < count; ++index) {
            const Size size = kSizes[std::uniform_int_distribution<int>(0, std::size(kSizes) - 1)(chance)];
            boxes.push_back({anywhere(-40, 660, step), anywhere(-40, 400, step), size.width, size.height});
            if (index % 3 == 0)
                owners.push_back({boxes.back().x + 10, boxes.back().y - 60, 20, 50});
            else
                owners.push_back({});
        }
        for (int index = 0; index < 6; ++index)
            controls.push_back({anywhere(0, 600, 20), index < 3 ? 320.0f : 0, 40, 40});
        if (crowd % 7 == 0) windows.push_back({100, 20, anywhere(200, 440, 20), 250});
        SCOPED_TRACE(crowd);
        const std::vector<Point> moves = BalloonLayout::movesFor(boxes, kWindow, controls, owners, windows);
        const std::vector<Point> expected = pairwise::movesFor(boxes, kWindow, controls, owners, windows);
        ASSERT_EQ(moves.size(), expected.size());
        for (std::size_t index = 0; index < moves.size(); ++index) {
            ASSERT_EQ(moves[index].x, expected[index].x) << index;
            ASSERT_EQ(moves[index].y, expected[index].y) << index;
        }
    }
}

// Crowds over frames in which some balloons walk, come and go, and now and then a control moves or a window opens and
// closes: what the layout keeps from one frame to the next must leave every move as trying every pair finds it.
TEST(BalloonLayout, ACrowdOnTheMoveIsLaidOutAsByTryingEveryPair) {
    constexpr Size kSizes[] = {{40, 40}, {30, 20}, {24, 30}, {60, 40}, {50, 25}};
    constexpr int kCrowds = 16, kFrames = 40;
    std::mt19937 chance(2);
    const auto anywhere = [&](float from, float to, float step) {
        return from + step * static_cast<float>(std::uniform_int_distribution<int>(0, int((to - from) / step))(chance));
    };
    const auto percent = [&](int share) { return std::uniform_int_distribution<int>(0, 99)(chance) < share; };
    struct Balloon {
        std::uintptr_t key;
        Rect box, owner;
        bool walks;
    };
    for (int crowd = 0; crowd < kCrowds; ++crowd) {
        const int count = std::array{20, 60, 150, 300}[crowd % 4];
        const float step = crowd % 2 ? 10 : 2.5f;
        std::uintptr_t keys = 0;
        const auto newcomer = [&] {
            const Size size = kSizes[std::uniform_int_distribution<int>(0, std::size(kSizes) - 1)(chance)];
            const Rect box{anywhere(-40, 660, step), anywhere(-40, 400, step), size.width, size.height};
            const Rect owner = percent(33) ? Rect{box.x + 10, box.y - 60, 20, 50} : Rect{};
            return Balloon{++keys, box, owner, percent(20)};
        };
        std::vector<Balloon> crowdOf;
        for (int index = 0; index < count; ++index) crowdOf.push_back(newcomer());
        std::vector<Rect> controls, windows;
        for (int index = 0; index < 6; ++index)
            controls.push_back({anywhere(0, 600, 20), index < 3 ? 320.0f : 0, 40, 40});
        BalloonLayout::Moves layout;
        for (int frame = 0; frame < kFrames; ++frame) {
            // As the map hands them over: from the front to the back, in the order they came where they stand level.
            std::vector<Balloon> order = crowdOf;
            std::ranges::stable_sort(order, {}, [](const Balloon& b) { return b.box.y; });
            std::vector<Rect> boxes, owners;
            std::vector<const void*> keysNow;
            for (const Balloon& b : order) {
                boxes.push_back(b.box);
                owners.push_back(b.owner);
                keysNow.push_back(reinterpret_cast<const void*>(b.key));
            }
            SCOPED_TRACE(testing::Message() << "crowd " << crowd << " frame " << frame);
            const std::vector<Point> moves = layout(boxes, keysNow, kWindow, controls, owners, windows);
            const std::vector<Point> expected = pairwise::movesFor(boxes, kWindow, controls, owners, windows);
            ASSERT_EQ(moves.size(), expected.size());
            for (std::size_t index = 0; index < moves.size(); ++index) {
                ASSERT_EQ(moves[index].x, expected[index].x) << index;
                ASSERT_EQ(moves[index].y, expected[index].y) << index;
            }
            for (Balloon& b : crowdOf) {
                if (!b.walks || percent(30)) continue;
                const Point by =
                    percent(50) ? Point{percent(50) ? step : -step, 0} : Point{0, percent(50) ? step : -step};
                b.box = pairwise::moved(b.box, by);
                if (!b.owner.empty()) b.owner = pairwise::moved(b.owner, by);
            }
            if (percent(20)) crowdOf.erase(crowdOf.begin() + std::uniform_int_distribution<int>(0, count - 1)(chance));
            if (std::ssize(crowdOf) < count) crowdOf.push_back(newcomer());
            if (frame % 10 == 9) controls[std::uniform_int_distribution<int>(0, 5)(chance)].x = anywhere(0, 600, 20);
            if (crowd % 3 == 0 && frame == 20) windows.push_back({100, 20, anywhere(200, 440, 20), 250});
            if (frame == 30) windows.clear();
        }
    }
}

// A crowd standing several to a spot on the tiles of a map, as people do when they rest, with walkers stepping from
// tile to tile among them and now and then two spots drifting by the little that the sums round: the balloons of one
// spot are boxed in alike, and what one keeps from another must leave every move, frame after frame, as trying every
// pair finds it.
TEST(BalloonLayout, ACrowdStandingSeveralToASpotIsLaidOutAsByTryingEveryPair) {
    constexpr Size kBox{28, 31};
    constexpr Point kTile{22, 11};  // from one spot to the next across and up
    constexpr float kDrift = 1.0f / 8192;
    constexpr int kCrowds = 6, kFrames = 30, kSpots = 90;
    std::mt19937 chance(4);
    const auto among = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(chance); };
    const auto percent = [&](int share) { return among(100) < share; };
    struct Balloon {
        std::uintptr_t key;
        Rect box;
        bool walks;
    };
    for (int crowd = 0; crowd < kCrowds; ++crowd) {
        std::vector<Balloon> crowdOf;
        for (int spot = 0; spot < kSpots; ++spot) {
            const Point at{kTile.x * static_cast<float>(among(28)), kTile.y * static_cast<float>(among(32))};
            for (int stacked = 1 + among(4); stacked > 0; --stacked)
                crowdOf.push_back({crowdOf.size() + 1, {at, kBox}, percent(25)});
        }
        // Those of one row stand in the order they came, which mixes the spots along it.
        std::ranges::shuffle(crowdOf, chance);
        std::vector<Rect> controls;
        for (int index = 0; index < 4; ++index)
            controls.push_back({static_cast<float>(among(560)), index < 2 ? 300.0f : 0, 60, 60});
        BalloonLayout::Moves layout;
        for (int frame = 0; frame < kFrames; ++frame) {
            std::vector<Balloon> order = crowdOf;
            std::ranges::stable_sort(order, {}, [](const Balloon& b) { return b.box.y; });
            std::vector<Rect> boxes;
            std::vector<const void*> keys;
            for (const Balloon& b : order) {
                boxes.push_back(b.box);
                keys.push_back(reinterpret_cast<const void*>(b.key));
            }
            SCOPED_TRACE(testing::Message() << "crowd " << crowd << " frame " << frame);
            const std::vector<Point> moves = layout(boxes, keys, kWindow, controls);
            const std::vector<Point> expected = pairwise::movesFor(boxes, kWindow, controls, {}, {});
            ASSERT_EQ(moves.size(), expected.size());
            for (std::size_t index = 0; index < moves.size(); ++index) {
                ASSERT_EQ(moves[index].x, expected[index].x) << index;
                ASSERT_EQ(moves[index].y, expected[index].y) << index;
            }
            for (Balloon& b : crowdOf) {
                if (b.walks && percent(60)) {
                    const Point by = percent(50) ? Point{percent(50) ? kTile.x : -kTile.x, 0}
                                                 : Point{0, percent(50) ? kTile.y : -kTile.y};
                    b.box = pairwise::moved(b.box, by);
                } else if (percent(3)) {
                    b.box = pairwise::moved(b.box, {percent(50) ? kDrift : -kDrift, 0});
                }
            }
        }
    }
}

// A balloon among a dozen neighbours of many sizes tries more places beside it, each hidden by another neighbour,
// than its record keeps, before it finds one; then two of them step. The layout must not keep that move while a
// neighbour it did not keep track of may have left a cheaper place.
TEST(BalloonLayout, ABalloonWhoseMoveHangsOnMoreNeighboursThanAreKeptIsLaidOutAfresh) {
    // Each balloon's box in two frames, from the front to the back.
    const std::vector<std::array<Rect, 2>> crowd{
        {Rect{475, 90, 55, 25}, Rect{480, 90, 55, 25}},   {Rect{395, 85, 55, 15}, Rect{395, 85, 55, 15}},
        {Rect{405, 115, 25, 25}, Rect{405, 115, 25, 25}}, {Rect{370, 160, 5, 5}, Rect{370, 155, 5, 5}},
        {Rect{395, 140, 50, 15}, Rect{395, 140, 50, 15}}, {Rect{520, 50, 20, 35}, Rect{520, 50, 20, 35}},
        {Rect{395, 65, 60, 15}, Rect{395, 65, 60, 15}},   {Rect{395, 180, 5, 10}, Rect{395, 180, 5, 10}},
        {Rect{525, 50, 25, 5}, Rect{525, 50, 25, 5}},     {Rect{320, 80, 45, 35}, Rect{320, 80, 45, 35}},
        {Rect{495, 65, 60, 5}, Rect{495, 65, 60, 5}},     {Rect{365, 65, 35, 35}, Rect{365, 65, 35, 35}},
        {Rect{370, 115, 60, 10}, Rect{370, 115, 60, 10}},
    };
    std::vector<const void*> keys;
    for (std::uintptr_t key = 1; key <= crowd.size(); ++key) keys.push_back(reinterpret_cast<const void*>(key));
    BalloonLayout::Moves layout;
    for (std::size_t frame = 0; frame < 2; ++frame) {
        std::vector<Rect> boxes;
        for (const std::array<Rect, 2>& each : crowd) boxes.push_back(each[frame]);
        const std::vector<Point> moves = layout(boxes, keys, kWindow);
        const std::vector<Point> expected = pairwise::movesFor(boxes, kWindow, {}, {}, {});
        for (std::size_t index = 0; index < moves.size(); ++index) {
            ASSERT_EQ(moves[index].x, expected[index].x) << frame << " " << index;
            ASSERT_EQ(moves[index].y, expected[index].y) << frame << " " << index;
        }
    }
}

// A balloon boxed in across and up and down by five neighbours placed before it, three of them in its row, goes out
// of sight; then one of them steps away for a frame, which leaves room on one side. The layout must see that room,
// although the neighbour that left is still placed elsewhere, and send the balloon back out of sight once it returns;
// also where the neighbour comes under a key that another box has already taken, so that nothing is kept of it.
TEST(BalloonLayout, ABoxedInBalloonTakesTheRoomThatANeighbourLeaves) {
    constexpr Size kSize{20, 20};
    const auto at = [&](float x, float y) { return Rect{{x, y}, kSize}; };
    // left, middle and right of its row, below and above it, and the balloon itself
    const std::vector<Rect> boxed{at(276, 200), at(299, 200), at(322, 200), at(300, 174), at(300, 226), at(300, 200)};
    constexpr std::size_t kBalloon = 5;
    const struct {
        const char* what;
        std::size_t leaver;
        Point to;
        bool keyTaken = false;  // the leaver's key is the first box's
    } cases[] = {{"the right one steps up out of the way", 2, {322, 100}},
                 {"the one above steps aside out of the way", 4, {500, 226}},
                 {"the right one, under a key taken, steps up", 2, {322, 100}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BalloonLayout::Moves layout;
        std::vector<const void*> keys;
        for (std::uintptr_t key = 1; key <= boxed.size(); ++key) keys.push_back(reinterpret_cast<const void*>(key));
        if (c.keyTaken) keys[c.leaver] = keys.front();
        std::vector<Rect> boxes = boxed;
        std::vector<std::vector<Point>> seen;
        for (int frame = 0; frame < 3; ++frame) {
            boxes[c.leaver] = frame == 1 ? Rect{c.to, kSize} : boxed[c.leaver];
            const std::vector<Point> moves = layout(boxes, keys, kWindow);
            const std::vector<Point> expected = pairwise::movesFor(boxes, kWindow, {}, {}, {});
            for (std::size_t index = 0; index < moves.size(); ++index) {
                ASSERT_EQ(moves[index].x, expected[index].x) << frame << " " << index;
                ASSERT_EQ(moves[index].y, expected[index].y) << frame << " " << index;
            }
            seen.push_back(moves);
        }
        // Out of sight, then aside on the free side, then out of sight again.
        EXPECT_LT(seen[0][kBalloon].y, -100);
        EXPECT_GT(seen[1][kBalloon].y + seen[1][kBalloon].x, 0);
        EXPECT_EQ(seen[2][kBalloon], seen[0][kBalloon]);
    }
}

// A balloon boxed in by five neighbours stands still while one of them, standing still too, comes after it in the
// order for a frame, as the map may hand over two balloons level with each other: that one is not placed yet when the
// balloon is laid out, which so has room on its side, and must take it rather than keep what boxed it in before.
TEST(BalloonLayout, ABoxedInBalloonTakesTheRoomOfANeighbourThatComesAfterIt) {
    constexpr Size kSize{20, 20};
    const auto at = [&](float x, float y) { return Rect{{x, y}, kSize}; };
    // left, middle and right of its row, below and above it, and the balloon itself; it stands so for two frames, so
    // that its neighbours stand as they stood in the second, and then the right one comes after it for one
    const std::vector<Rect> boxed{at(276, 200), at(299, 200), at(322, 200), at(300, 174), at(300, 226), at(300, 200)};
    std::vector<const void*> keys;
    for (std::uintptr_t key = 1; key <= boxed.size(); ++key) keys.push_back(reinterpret_cast<const void*>(key));
    const auto swapped = [](auto list) {
        std::swap(list[2], list[5]);
        return list;
    };
    BalloonLayout::Moves layout;
    std::vector<Point> balloon;  // its move in each frame
    for (int frame = 0; frame < 4; ++frame) {
        const std::vector<Rect> boxes = frame == 2 ? swapped(boxed) : boxed;
        const std::vector<const void*> order = frame == 2 ? swapped(keys) : keys;
        const std::vector<Point> moves = layout(boxes, order, kWindow);
        const std::vector<Point> expected = pairwise::movesFor(boxes, kWindow, {}, {}, {});
        for (std::size_t index = 0; index < moves.size(); ++index) {
            ASSERT_EQ(moves[index].x, expected[index].x) << frame << " " << index;
            ASSERT_EQ(moves[index].y, expected[index].y) << frame << " " << index;
        }
        balloon.push_back(moves[frame == 2 ? 2 : 5]);
    }
    // Out of sight, then in sight, then out of sight again.
    EXPECT_LT(balloon[0].y, -100);
    EXPECT_EQ(balloon[1], balloon[0]);
    EXPECT_GT(balloon[2].y, -100);
    EXPECT_EQ(balloon[3], balloon[0]);
}

// A balloon moved aside stands still while a neighbour that stands still too comes before it in the order, where it
// came after it, as two balloons level with each other may once one of them has gone and come back: what that one
// offers is placed before the balloon anew. Its edge may give the balloon a cheaper place, or the same cost on the
// other side, where the place onto the box placed first wins; the balloon must take it rather than keep its move, and
// go back once the neighbour comes after it again.
TEST(BalloonLayout, ABalloonMovedAsideSeesWhatANeighbourStandingStillOffersOnceItComesBeforeIt) {
    const struct {
        const char* what;
        std::vector<Rect> controls;
        std::vector<Rect> boxes;  // as the neighbour comes before the balloon, which is the last
        std::size_t neighbour;
        std::array<Point, 2> moves;  // of the balloon, while the neighbour comes after it and before it
    } cases[] = {
        {"a place up onto the neighbour's top, which the control covers little enough",
         {{378, 0, 32, 42}},
         {{350, -20, 30, 20}, {540, -10, 40, 40}, {320, 0, 60, 40}},
         1,
         {Point{0, 42}, Point{0, 33}}},
        {"the same cost on the side whose edge the neighbour is placed on first",
         {},
         {{300, 26, 28, 31}, {300, 301, 20, 20}, {300, 301, 20, 20}, {300, 301, 20, 20}},
         0,
         {Point{23, 0}, Point{-23, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<const void*> keys;
        for (std::uintptr_t key = 1; key <= c.boxes.size(); ++key) keys.push_back(reinterpret_cast<const void*>(key));
        // The neighbour comes just before the balloon, or just after it.
        const auto after = [&](auto list) {
            std::rotate(list.begin() + static_cast<std::ptrdiff_t>(c.neighbour),
                        list.begin() + static_cast<std::ptrdiff_t>(c.neighbour) + 1, list.end());
            return list;
        };
        BalloonLayout::Moves layout;
        for (int frame = 0; frame < 4; ++frame) {
            const bool before = frame % 2 == 1;
            const std::vector<Rect> boxes = before ? c.boxes : after(c.boxes);
            const std::vector<const void*> order = before ? keys : after(keys);
            const std::vector<Point> moves = layout(boxes, order, kWindow, c.controls);
            const std::vector<Point> expected = pairwise::movesFor(boxes, kWindow, c.controls, {}, {});
            for (std::size_t index = 0; index < moves.size(); ++index) {
                ASSERT_EQ(moves[index].x, expected[index].x) << frame << " " << index;
                ASSERT_EQ(moves[index].y, expected[index].y) << frame << " " << index;
            }
            const std::size_t balloon = before ? boxes.size() - 1 : boxes.size() - 2;
            EXPECT_EQ(moves[balloon], c.moves[before]) << frame;
        }
    }
}

// A key that comes twice in a layout keeps no record for its second box, which is placed all the same: a balloon moved
// aside that stands as it stood must see the cheaper place that such a box's edge offers it.
TEST(BalloonLayout, ABalloonMovedAsideSeesThePlaceThatABoxOfAKeyMetTwiceOffers) {
    const std::vector<Rect> controls{{407, 69, 40, 40}};
    const std::vector<Rect> frames[] = {{{515, -13, 60, 40}, {398, 107, 24, 30}},
                                        {{515, -13, 60, 40}, {53, 85.5f, 30, 20}, {398, 107, 24, 30}}};
    const std::vector<const void*> keys[] = {
        {reinterpret_cast<const void*>(1), reinterpret_cast<const void*>(2)},
        {reinterpret_cast<const void*>(1), reinterpret_cast<const void*>(1), reinterpret_cast<const void*>(2)}};
    BalloonLayout::Moves layout;
    std::vector<Point> moves;
    for (std::size_t frame = 0; frame < std::size(frames); ++frame) {
        moves = layout(frames[frame], keys[frame], kWindow, controls);
        const std::vector<Point> expected = pairwise::movesFor(frames[frame], kWindow, controls, {}, {});
        for (std::size_t index = 0; index < moves.size(); ++index) {
            ASSERT_EQ(moves[index].x, expected[index].x) << frame << " " << index;
            ASSERT_EQ(moves[index].y, expected[index].y) << frame << " " << index;
        }
    }
    EXPECT_EQ(moves.back(), (Point{0, 1.5f}));
}

// A balloon starts a little way off from one boxed in, and the boxes that hem that one in along one axis hem this
// one in too; but along the other it has room that the first could not reach: between a control and a neighbour, or
// beside a neighbour that came down. It must take that room rather than the other's proof.
TEST(BalloonLayout, ABalloonBesideOneBoxedInTakesTheRoomLeftItAlongTheOtherAxis) {
    constexpr Size kSize{20, 20};
    const auto at = [&](float x, float y) { return Rect{{x, y}, kSize}; };
    const struct {
        const char* what;
        Rect control;
        std::vector<Rect> boxes;  // neighbours, the one boxed in, and last the one beside it
        Point move;               // of the last
    } cases[] = {
        {"down, under a neighbour above the control",
         {211, 156, 45, 18},
         {at(230, 190), at(224, 206), at(220, 202), at(216, 190), at(204, 196)},
         {0, -17}},
        {"across, beside a neighbour that came down",
         {202, 215, 21, 43},
         {at(206, 212), at(206, 202), at(208, 202), at(204, 192)},
         {-21, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<const void*> keys;
        for (std::uintptr_t key = 1; key <= c.boxes.size(); ++key) keys.push_back(reinterpret_cast<const void*>(key));
        const std::vector<Rect> controls{c.control};
        BalloonLayout::Moves layout;
        const std::vector<Point> moves = layout(c.boxes, keys, kWindow, controls);
        const std::vector<Point> expected = pairwise::movesFor(c.boxes, kWindow, controls, {}, {});
        for (std::size_t index = 0; index < moves.size(); ++index) {
            ASSERT_EQ(moves[index].x, expected[index].x) << index;
            ASSERT_EQ(moves[index].y, expected[index].y) << index;
        }
        // The one boxed in goes out of sight; the one beside it takes its room.
        EXPECT_LT(moves[moves.size() - 2].y, -100);
        EXPECT_EQ(moves.back(), c.move);
    }
}

// Two balloons stand on one spot, out of sight: the front one is known boxed in along one axis only, its places along
// the other each hidden by some neighbour. Then the front one steps a little, and a far neighbour is set down
// elsewhere, so that its edge offers the one that stayed a place up. That one must find it.
TEST(BalloonLayout, ABalloonOnTheSpotOfOneBoxedInSeesTheRoomThatAFarNeighbourOpens) {
    constexpr Size kSize{20, 20};
    const auto at = [&](float x, float y) { return Rect{{x, y}, kSize}; };
    const std::vector<Rect> controls{{230, 212, 31, 10}};
    // two far neighbours, one beside the spot, and the two on it; in two frames
    const std::vector<Rect> frames[] = {{at(288, 216), at(288, 214), at(198, 178), at(212, 198), at(212, 198)},
                                        {at(290, 220), at(288, 210), at(198, 178), at(214, 196), at(212, 198)}};
    std::vector<const void*> keys;
    for (std::uintptr_t key = 1; key <= frames[0].size(); ++key) keys.push_back(reinterpret_cast<const void*>(key));
    BalloonLayout::Moves layout;
    std::vector<Point> moves;
    for (const std::vector<Rect>& boxes : frames) {
        moves = layout(boxes, keys, kWindow, controls);
        const std::vector<Point> expected = pairwise::movesFor(boxes, kWindow, controls, {}, {});
        for (std::size_t index = 0; index < moves.size(); ++index) {
            ASSERT_EQ(moves[index].x, expected[index].x) << index;
            ASSERT_EQ(moves[index].y, expected[index].y) << index;
        }
    }
    EXPECT_EQ(moves.back(), (Point{0, 22}));
}

// A layout that meets more balloons than a record can tell apart keeps track of none past them: those are laid out
// afresh. So many come that a record naming them short would name the first ones, which stand still below the window,
// while the boxed-in balloon's neighbour steps away and back.
TEST(BalloonLayout, BalloonsPastWhatARecordTellsApartAreLaidOutAfresh) {
    constexpr std::size_t kBelow = std::size_t{1} << 16;
    constexpr Size kSize{20, 20};
    const auto at = [&](float x, float y) { return Rect{{x, y}, kSize}; };
    const std::vector<Rect> boxed{at(276, 200), at(299, 200), at(322, 200), at(300, 174), at(300, 226), at(300, 200)};
    constexpr std::size_t kLeaver = kBelow + 2, kBalloon = kBelow + 5;
    std::vector<Rect> boxes(kBelow, at(300, -1000));
    boxes.insert(boxes.end(), boxed.begin(), boxed.end());
    std::vector<const void*> keys;
    for (std::uintptr_t key = 1; key <= boxes.size(); ++key) keys.push_back(reinterpret_cast<const void*>(key));
    BalloonLayout::Moves layout;
    for (int frame = 0; frame < 4; ++frame) {
        boxes[kLeaver] = frame % 2 ? at(322, 100) : boxed[2];
        const std::vector<Point> moves = layout(boxes, keys, kWindow);
        const std::vector<Point> expected = pairwise::movesFor(boxes, kWindow, {}, {}, {});
        for (std::size_t index = kBelow; index < moves.size(); ++index) {
            ASSERT_EQ(moves[index].x, expected[index].x) << frame << " " << index;
            ASSERT_EQ(moves[index].y, expected[index].y) << frame << " " << index;
        }
        // Out of sight while boxed in, aside while the neighbour is away.
        EXPECT_EQ(moves[kBalloon].y < -100, frame % 2 == 0) << frame;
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

    // A piece of furniture, or a figure, that a balloon at kPieceHome hangs over: on the zoomed map it spans 170 to
    // 270 of the window and 120 to 220, the bubble 190 to 250 and 200 to 240. A figure's body is taken to be 50
    // points square from its feet.
    Ref<Node> addPiece() {
        const Ref<Node> piece = makeRef<Node>();
        map->addChild(piece);
        piece->setContentSize({50, 50});
        piece->setPosition({85, 60});
        return piece;
    }

    static constexpr Point kHome{310, 100};
    static constexpr Point kPieceHome{110, 100};
    static constexpr Point kLine{0, 10};
    static constexpr Point kInward{-6.5, 0};  // 13 window points on the zoomed map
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
    // At home the bubble spans 590 to 650 of the window: 10 too far, and it keeps a gap of 3 from the edge, which
    // makes 6.5 points on the zoomed map.
    layout.arrange();
    EXPECT_EQ(bubble->worldBox(), Rect(577, 200, 60, 40));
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

// The layout works a balloon's box out again only where something it is made of has changed; it is told of its
// owner's steps, but not of a part that swells or grows, of the map's zoom, or of a part that someone else moved.
TEST_F(LaidOutBalloons, WhatTheLayoutIsNotToldOfMovesTheBalloonAsMuch) {
    struct Case {
        const char* what;
        std::function<void()> change, undo;
        bool movesIt = true;  // or only sets it back
    };
    const Size size = bubble->getContentSize();
    const Case cases[] = {
        {"the bubble swells", [&] { bubble->setScale(1.5f); }, [&] { bubble->setScale(1); }},
        {"the bubble grows", [&] { bubble->setContentSize(size * 2); }, [&] { bubble->setContentSize(size); }},
        {"the map zooms in", [&] { map->setScale(2.5f); }, [&] { map->setScale(2); }},
        {"someone moves the bubble", [&] { bubble->setPosition({}); }, [] {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layout.arrange();
        const Point before = bubble->getPosition();
        c.change();
        layout.arrange();
        const Point after = bubble->getPosition();
        EXPECT_EQ(after != before, c.movesIt);
        layout.arrange();
        EXPECT_EQ(bubble->getPosition(), after);
        // As laid out from nothing.
        layout.forget(owner);
        layout.place(owner, bubble, kHome);
        layout.place(owner, line, kHome + kLine);
        layout.arrange();
        EXPECT_EQ(bubble->getPosition(), after);
        c.undo();
    }
}

// A balloon whose first part goes for good is measured by the parts that are left, though nothing else changed; and
// a part that goes between two layouts is passed over when the owner steps.
TEST_F(LaidOutBalloons, ABalloonThatLosesAPartGoesOnWithThoseLeft) {
    layout.arrange();
    EXPECT_EQ(line->getPosition(), kHome + kLine + kInward);
    bubble->removeFromParent();
    bubble = nullptr;
    layout.arrange();
    // The line alone spans 600 to 640 of the window: 3 too far, which makes 1.5 points on the zoomed map.
    constexpr Point kLineInward{-1.5, 0};
    EXPECT_EQ(line->getPosition(), kHome + kLine + kLineInward);

    {
        const Ref<Node> passing = makeRef<Node>();
        map->addChild(passing);
        layout.place(owner, passing, kHome);
        passing->removeFromParent();
    }
    layout.move(owner, kStep);
    EXPECT_EQ(line->getPosition(), kHome + kLine + kLineInward + kStep);
}

// Two balloons over one spot: the one in front keeps it and the other moves aside. A step too small to change the
// moves worked out, but which brings the other in front, trades their moves as it trades their places in the order,
// though the layout is told of the step of one of them only.
TEST_F(LaidOutBalloons, TwoBalloonsOverOneSpotTradeTheirMovesAsTheyTradePlacesInTheOrder) {
    const Ref<Node> owners[] = {makeRef<Node>(), makeRef<Node>()};
    const Ref<Node> bubbles[] = {makeRef<Node>(), makeRef<Node>()};
    for (int index = 0; index < 2; ++index) {
        bubbles[index]->setContentSize({30, 20});
        bubbles[index]->setAnchorPoint(kAnchorBottom);
        map->addChild(bubbles[index]);
        // Above the fixture's balloons, so that none stands level with them.
        layout.place(owners[index], bubbles[index], kPieceHome + Point{0, 30});
    }
    layout.arrange();
    const Rect spot = bubbles[0]->worldBox();
    ASSERT_FALSE(bubbles[1]->worldBox().intersects(spot));
    // Well within what the sums round.
    constexpr Point kDown{0, -0.001f};
    layout.move(owners[1], kDown);
    layout.arrange();
    EXPECT_NEAR(bubbles[1]->worldBox().y, spot.y, 0.01);
    EXPECT_NEAR(bubbles[1]->worldBox().x, spot.x, 0.01);
    EXPECT_FALSE(bubbles[0]->worldBox().intersects(bubbles[1]->worldBox()));
}

TEST_F(LaidOutBalloons, WhereOnlyAControlHasComeOrGoneTheBalloonsMoveAgain) {
    layout.arrange();
    const Rect alone = bubble->worldBox();
    const Rect control{alone.x - 10, alone.y - 10, alone.width + 20, alone.height + 20};
    // It stands a few points clear of the control, so that it does not read as coming out from under it.
    constexpr float kClear = 4;
    layout.arrange({&control, 1});
    EXPECT_EQ(bubble->worldBox(), Rect(alone.x, control.top() + kClear, alone.width, alone.height));
    layout.arrange({&control, 1});
    EXPECT_EQ(bubble->worldBox(), Rect(alone.x, control.top() + kClear, alone.width, alone.height));
    layout.arrange();
    EXPECT_EQ(bubble->worldBox(), alone);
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
    EXPECT_EQ(bubble->worldBox(), Rect(170, 317, 60, 40));
    EXPECT_EQ(line->getPosition(), home + kLine + Point(0, -31.5));

    // Once the figure has gone past the edge too, its balloon stays where it hangs.
    map->setPosition({0, 60});
    layout.arrange();
    EXPECT_EQ(bubble->getPosition(), home);
}

TEST_F(LaidOutBalloons, ABalloonGoesOutOfSightWithWhatItHangsOver) {
    const Ref<Node> piece = addPiece();
    const Point home = kPieceHome;
    // Past the edge a picture must show a third of itself; a figure's balloon comes in while any of it stands in the
    // window, as long as the controls and windows cover no more than two thirds of that.
    struct Case {
        const char* what;
        std::vector<Rect> controls, windows;
        Point mapAt;
        bool pictureShows, figureShows;
        bool drawn = true;
    };
    // Small controls side by side over the whole piece: the layout files up to 64 covers by where they stand and
    // measures the rest one by one, and each way every one of them counts.
    const auto tiles = [](int count) {
        std::vector<Rect> controls;
        const float width = 120.0f / static_cast<float>(count);
        for (int i = 0; i < count; ++i) controls.push_back({160 + width * static_cast<float>(i), 110, width, 120});
        return controls;
    };
    const Case cases[] = {
        {"in the open", {}, {}, {}, true, true},
        {"under 40 narrow controls", tiles(40), {}, {}, false, false},
        {"under 80 narrow controls", tiles(80), {}, {}, false, false},
        {"under a control from past the window's edges", {{-100, -100, 380, 500}}, {}, {}, false, false},
        {"under a control", {{160, 110, 120, 120}}, {}, {}, false, false},
        {"half under a control", {{160, 110, 120, 55}}, {}, {}, true, true},
        {"under two controls side by side", {{160, 110, 60, 120}, {220, 110, 60, 120}}, {}, {}, false, false},
        {"mostly under a window", {}, {{100, 0, 300, 205}}, {}, false, false},
        {"two fifths in the window", {}, {}, {-230, 0}, true, true},
        {"a fifth in the window", {}, {}, {-250, 0}, false, true},
        {"a fifth in the window and that under a control", {{0, 100, 30, 140}}, {}, {-250, 0}, false, false},
        {"not drawn", {}, {}, {}, false, false, false},
    };
    for (const bool figure : {false, true}) {
        layout.forget(owner);
        layout.place(owner, bubble, home);
        if (figure) {
            layout.hangOver(owner, piece);
        } else {
            layout.hangOverPicture(owner, piece);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(figure ? "figure " : "picture ") + c.what);
            map->setPosition(c.mapAt);
            piece->setVisible(c.drawn);
            layout.arrange(c.controls, c.windows);
            const Rect drawn = bubble->worldBox();
            if (figure ? c.figureShows : c.pictureShows) {
                EXPECT_TRUE(drawn.intersects(kWindow)) << drawn.x << "," << drawn.y;
            } else {
                EXPECT_LE(drawn.top(), 0);
            }
        }
    }
}

// The layout is not told when the picture that a balloon stands for hides or steps away, as a piece of furniture
// does when it is put away or moved: the balloon goes out of sight with it all the same, and comes back with it.
TEST_F(LaidOutBalloons, ABalloonGoesWithItsPictureUntold) {
    const Ref<Node> piece = addPiece();
    layout.place(owner, bubble, kPieceHome);
    layout.hangOverPicture(owner, piece);
    const struct {
        const char* what;
        std::function<void(bool)> make;  // or undo
    } changes[] = {
        {"the picture hides", [&](bool make) { piece->setVisible(!make); }},
        {"the picture steps out of the window",
         [&](bool make) {
             piece->setPosition({make ? -200.0f : 85, 60});
         }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        layout.arrange();
        EXPECT_TRUE(bubble->worldBox().intersects(kWindow));
        change.make(true);
        layout.arrange();
        EXPECT_LE(bubble->worldBox().top(), 0);
        change.make(false);
        layout.arrange();
        EXPECT_TRUE(bubble->worldBox().intersects(kWindow));
    }
}

// A balloon of one part hung over another figure, and nothing else changed, goes with that one: out of sight while
// it hides.
TEST_F(LaidOutBalloons, ABalloonHungOverAnotherFigureGoesWithThatOne) {
    const Ref<Node> piece = addPiece();
    const Ref<Node> hiding = addPiece();
    hiding->setVisible(false);
    layout.forget(owner);
    layout.place(owner, bubble, kPieceHome);
    for (Node* figure : {piece.get(), hiding.get(), piece.get()}) {
        layout.hangOver(owner, figure);
        layout.arrange();
        if (figure->isVisible()) {
            EXPECT_TRUE(bubble->worldBox().intersects(kWindow));
        } else {
            EXPECT_LE(bubble->worldBox().top(), 0);
        }
    }
}

// Two balloons hang over one figure, of which only one can be told of its changes; then another balloon is forgotten,
// and the figure is hidden in the same frame. Both go out of sight with it.
TEST_F(LaidOutBalloons, TwoBalloonsOverOneFigureGoWithItAfterAnotherIsForgotten) {
    const Ref<Node> piece = addPiece();
    const Ref<Node> second = makeRef<Node>();
    const Ref<Node> secondBubble = makeRef<Node>();
    map->addChild(secondBubble);
    secondBubble->setContentSize({30, 20});
    secondBubble->setAnchorPoint(kAnchorBottom);
    layout.forget(owner);
    for (const auto& [who, part] :
         {std::pair{owner.get(), bubble.get()}, std::pair{second.get(), secondBubble.get()}}) {
        layout.place(who, part, kPieceHome);
        layout.hangOver(who, piece);
    }
    layout.arrange();
    ASSERT_TRUE(bubble->worldBox().intersects(kWindow));
    ASSERT_TRUE(secondBubble->worldBox().intersects(kWindow));
    layout.forget(hiddenOwner);
    piece->setVisible(false);
    layout.arrange();
    EXPECT_LE(bubble->worldBox().top(), 0);
    EXPECT_LE(secondBubble->worldBox().top(), 0);
    layout.forget(second);
}

// A crowd of balloons on a zoomed-out map over many frames, in which some people walk, some past the window's top edge
// with their balloons above it, and some balloons go and others come: each frame every balloon stands where the plain
// search over them all, from the front to the back and in the order they came where they stand level, puts it. What
// the layout keeps between frames must change none of that.
TEST(LaidOutCrowd, EachFrameEveryBalloonStandsWhereThePlainSearchPutsIt) {
    constexpr int kCount = 120, kFrames = 60;
    constexpr float kZoom = 0.5f, kStep = 20;  // map points; so the window's points come in steps of 10
    constexpr Size kBubble{60, 40};
    constexpr Point kOverHead{0, 60};  // from the feet
    constexpr float kFigureBody = 50;  // a figure's body is taken to be this square from its feet
    const Ref<Node> map = makeRef<Node>();
    sandbox::showScene()->addChild(map);
    map->setScale(kZoom);
    BalloonLayout& layout = *BalloonLayout::getInstance();
    std::mt19937 chance(3);
    const auto anywhere = [&](int steps) {
        return kStep * static_cast<float>(std::uniform_int_distribution<int>(0, steps)(chance));
    };
    const auto percent = [&](int share) { return std::uniform_int_distribution<int>(0, 99)(chance) < share; };
    struct Balloon {
        Ref<Node> owner, bubble, figure;
        Point home, feet;  // on the map
        bool walks;
    };
    std::vector<Balloon> crowd;  // in the order they came
    const auto newcomer = [&] {
        const Point home{anywhere(64), anywhere(40)};
        Balloon b{makeRef<Node>(), makeRef<Node>(), makeRef<Node>(), home, home - kOverHead, percent(30)};
        b.bubble->setContentSize(kBubble);
        b.bubble->setAnchorPoint(kAnchorBottom);
        b.figure->setPosition(b.feet);
        map->addChild(b.bubble);
        map->addChild(b.figure);
        layout.place(b.owner, b.bubble, b.home);
        layout.hangOver(b.owner, b.figure);
        crowd.push_back(b);
    };
    for (int index = 0; index < kCount; ++index) newcomer();
    for (int frame = 0; frame < kFrames; ++frame) {
        layout.arrange();
        const auto boxOf = [&](const Balloon& b) {
            return Rect{(b.home.x - kBubble.width / 2) * kZoom, b.home.y * kZoom, kBubble.width * kZoom,
                        kBubble.height * kZoom};
        };
        std::vector<const Balloon*> order;
        for (const Balloon& b : crowd) order.push_back(&b);
        std::ranges::stable_sort(order, {}, [&](const Balloon* b) { return boxOf(*b).y; });
        std::vector<Rect> boxes, owners;
        for (const Balloon* b : order) {
            boxes.push_back(boxOf(*b));
            owners.push_back({b->feet * kZoom, {kFigureBody * kZoom, kFigureBody * kZoom}});
        }
        const std::vector<Point> moves = pairwise::movesFor(boxes, kWindow, {}, owners, {});
        SCOPED_TRACE(frame);
        for (std::size_t index = 0; index < order.size(); ++index)
            ASSERT_TRUE(standsAsMoved(order[index]->bubble->worldBox(), boxes[index], moves[index], 0)) << index;
        for (Balloon& b : crowd) {
            if (!b.walks || percent(50)) continue;
            const Point by =
                percent(50) ? Point{percent(50) ? kStep : -kStep, 0} : Point{0, percent(50) ? kStep : -kStep};
            // Mostly the figure and its balloon step together; now and then one of them alone.
            const int which = std::uniform_int_distribution<int>(0, 3)(chance);
            if (which != 1) {
                b.home = b.home + by;
                layout.move(b.owner, by);
            }
            if (which != 2) {
                b.feet = b.feet + by;
                b.figure->setPosition(b.feet);
            }
        }
        if (percent(30)) {
            const auto gone = crowd.begin() + std::uniform_int_distribution<int>(0, kCount - 1)(chance);
            layout.forget(gone->owner);
            gone->bubble->removeFromParent();
            gone->figure->removeFromParent();
            crowd.erase(gone);
            newcomer();
        }
    }
}

// The layout passes over a balloon of which nothing has changed since the last frame; here, frame after frame, its
// figures hide, show, step and go for good, its bubbles swell, grow, hide, go for good and move from one layer of the
// map to another, and the layers and the map itself scroll, none of which the layout is told of. Each frame every
// balloon stands where the plain search over the boxes worked out whole from the scene puts it, and one whose figure
// is hidden is out of sight.
TEST(LaidOutCrowd, WhatChangesUntoldUnderTheBalloonsMovesThemAsWorkedOutWhole) {
    constexpr int kCount = 80, kFrames = 80;
    constexpr float kZoom = 0.5f, kStep = 20;
    constexpr Size kBubble{60, 40};
    constexpr Point kOverHead{0, 60};
    constexpr Rect kFigureBody{0, 0, 50, 50};
    const Ref<Node> map = makeRef<Node>();
    sandbox::showScene()->addChild(map);
    map->setScale(kZoom);
    const Ref<Node> layers[] = {makeRef<Node>(), makeRef<Node>()};
    for (Node* layer : {layers[0].get(), layers[1].get()}) map->addChild(layer);
    BalloonLayout& layout = *BalloonLayout::getInstance();
    std::mt19937 chance(5);
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(chance); };
    const auto anywhere = [&](int steps) { return kStep * static_cast<float>(pick(steps + 1)); };
    struct Balloon {
        Ref<Node> owner, bubble, figure;
        Point home;  // in its layer
    };
    std::vector<Balloon> crowd;  // in the order they came
    for (int index = 0; index < kCount; ++index) {
        Balloon b{makeRef<Node>(), makeRef<Node>(), makeRef<Node>(), {anywhere(64), anywhere(40)}};
        b.bubble->setContentSize(kBubble);
        b.bubble->setAnchorPoint(kAnchorBottom);
        b.figure->setPosition(b.home - kOverHead);
        layers[pick(2)]->addChild(b.bubble);
        layers[0]->addChild(b.figure);
        layout.place(b.owner, b.bubble, b.home);
        layout.hangOver(b.owner, b.figure);
        crowd.push_back(b);
    }
    struct Change {
        const char* what;
        std::function<void(Balloon&)> make;
    };
    const Change changes[] = {
        {"a figure hides or shows", [](Balloon& b) { b.figure->setVisible(!b.figure->isVisible()); }},
        {"a bubble hides or shows", [](Balloon& b) { b.bubble->setVisible(!b.bubble->isVisible()); }},
        {"a bubble swells or shrinks", [](Balloon& b) { b.bubble->setScale(b.bubble->getScale() == 1 ? 1.5f : 1); }},
        {"a bubble swells as its owner steps",
         [&](Balloon& b) {
             b.bubble->setScaleX(b.bubble->getScaleX() == 1 ? 1.25f : 1);
             b.home = b.home + Point{kStep, 0};
             layout.move(b.owner, {kStep, 0});
         }},
        {"a bubble goes to the other layer",
         [&](Balloon& b) {
             const Ref<Node> bubble = b.bubble;
             Node* other = bubble->getParent() == layers[0] ? layers[1] : layers[0];
             bubble->removeFromParent(false);
             other->addChild(bubble);
         }},
        {"a bubble grows",
         [&](Balloon& b) {
             const Size size = b.bubble->getContentSize();
             b.bubble->setContentSize({size.width + 10, size.height});
         }},
        {"a figure steps",
         [&](Balloon& b) {
             b.figure->setPosition(b.figure->getPosition() + Point{0, -kStep});
         }},
        {"a bubble goes for good", [](Balloon& b) { std::exchange(b.bubble, nullptr)->removeFromParent(); }},
        {"a figure goes for good", [](Balloon& b) { std::exchange(b.figure, nullptr)->removeFromParent(); }},
        {"a layer scrolls",
         [&](Balloon&) {
             layers[pick(2)]->setPosition({anywhere(4) - 40, anywhere(4) - 40});
         }},
        {"the map scrolls",
         [&](Balloon&) {
             map->setPosition({anywhere(4) - 40, anywhere(2) - 20});
         }},
    };
    std::vector<const char*> made;  // this frame
    for (int frame = 0; frame < kFrames; ++frame) {
        layout.arrange();
        SCOPED_TRACE(testing::Message() << "frame " << frame << " after " << testing::PrintToString(made));
        struct Shown {
            const Balloon* balloon;
            Rect box, owner;
        };
        std::vector<Shown> shown;
        for (const Balloon& b : crowd) {
            if (!b.bubble || !b.bubble->isVisible() || (b.figure && !b.figure->isVisible())) continue;
            const Point scale{b.bubble->getScaleX(), b.bubble->getScaleY()};
            const Size size = b.bubble->getContentSize();
            const Rect atHome{b.home.x - size.width / 2 * scale.x, b.home.y, size.width * scale.x,
                              size.height * scale.y};
            shown.push_back({&b, b.bubble->getParent()->nodeToWorld().apply(atHome),
                             b.figure ? b.figure->nodeToWorld().apply(kFigureBody) : Rect{}});
        }
        std::ranges::stable_sort(shown, {}, [](const Shown& each) { return each.box.y; });
        std::vector<Rect> boxes, owners;
        for (const Shown& each : shown) {
            boxes.push_back(each.box);
            owners.push_back(each.owner);
        }
        const std::vector<Point> moves = pairwise::movesFor(boxes, kWindow, {}, owners, {});
        for (std::size_t index = 0; index < shown.size(); ++index) {
            const Point drawn = shown[index].balloon->bubble->worldBox().origin();
            const Point expected = boxes[index].origin() + moves[index];
            ASSERT_NEAR(drawn.x, expected.x, 0.01) << index;
            ASSERT_NEAR(drawn.y, expected.y, 0.01) << index;
        }
        for (const Balloon& b : crowd) {
            if (b.bubble && b.bubble->isVisible() && b.figure && !b.figure->isVisible())
                ASSERT_LE(b.bubble->worldBox().top(), 0);
        }
        made.clear();
        for (int count = pick(4); count > 0; --count) {
            const Change& change = changes[pick(std::ssize(changes))];
            Balloon& b = crowd[static_cast<std::size_t>(pick(kCount))];
            if (!b.bubble || !b.figure) continue;
            change.make(b);
            made.push_back(change.what);
        }
    }
}

// A crowd of bubbles that hang over no figure, on a map zoomed out to half, each come to a home on a grid of steps.
struct BubbleCrowd {
    static constexpr float kZoom = 0.5f, kStep = 20;  // map points; so the window's points come in steps of 10
    static constexpr Size kBubble{60, 40};
    struct Balloon {
        Ref<Node> owner, bubble;
        Point home;
    };

    // `columns` and `rows` of steps from the map's corner.
    BubbleCrowd(int count, unsigned seed, int columns, int rows) : chance(seed) {
        sandbox::showScene()->addChild(map);
        map->setScale(kZoom);
        for (int index = 0; index < count; ++index)
            add({kStep * static_cast<float>(pick(columns)), kStep * static_cast<float>(pick(rows))});
    }
    // One more, whose home is `home` on the map.
    void add(Point home) {
        Balloon b{makeRef<Node>(), makeRef<Node>(), home};
        b.bubble->setContentSize(kBubble);
        b.bubble->setAnchorPoint(kAnchorBottom);
        map->addChild(b.bubble);
        layout.place(b.owner, b.bubble, b.home);
        crowd.push_back(b);
    }
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(chance); }

    static Rect boxOf(const Balloon& b) {
        const float scale = b.bubble->getScale();
        return Rect{(b.home.x - kBubble.width / 2 * scale) * kZoom, b.home.y * kZoom, kBubble.width * scale * kZoom,
                    kBubble.height * scale * kZoom};
    }
    // Whether every balloon stands where the plain search over the boxes worked out whole from the scene puts it.
    testing::AssertionResult standAsWorkedOutWhole() const {
        std::vector<const Balloon*> order;
        std::vector<Rect> boxes;
        for (const Balloon& b : crowd) order.push_back(&b);
        std::ranges::stable_sort(order, {}, [&](const Balloon* b) { return boxOf(*b).y; });
        for (const Balloon* b : order) boxes.push_back(boxOf(*b));
        // As the layout hands them over: a balloon that hangs over no figure has an empty box for it.
        const std::vector<Rect> owners(boxes.size());
        const std::vector<Point> moves = pairwise::movesFor(boxes, kWindow, {}, owners, {});
        for (std::size_t index = 0; index < order.size(); ++index) {
            testing::AssertionResult stands =
                standsAsMoved(order[index]->bubble->worldBox(), boxes[index], moves[index], 0.01f);
            if (!stands) return stands << " at " << index;
        }
        return testing::AssertionSuccess();
    }

    Ref<Node> map = makeRef<Node>();
    BalloonLayout& layout = *BalloonLayout::getInstance();
    std::mt19937 chance;
    std::vector<Balloon> crowd;  // in the order they came
};

// In a crowd that stands still, one balloon a frame steps or swells, or none changes: a layout compares with what
// the last moves were worked out from only the boxes that may have changed. Each frame every balloon stands where the
// plain search over the boxes worked out whole from the scene puts it.
TEST(LaidOutCrowd, OneBalloonChangingInAStillCrowdMovesThemAsWorkedOutWhole) {
    constexpr int kCount = 150, kFrames = 120;
    BubbleCrowd still(kCount, 7, 65, 41);
    auto& [map, layout, chance, crowd] = still;
    using Balloon = BubbleCrowd::Balloon;
    constexpr float kStep = BubbleCrowd::kStep;
    const auto pick = [&](int count) { return still.pick(count); };
    for (int frame = 0; frame < kFrames; ++frame) {
        layout.arrange();
        SCOPED_TRACE(frame);
        ASSERT_TRUE(still.standAsWorkedOutWhole());
        Balloon& b = crowd[static_cast<std::size_t>(pick(kCount))];
        switch (pick(3)) {
            case 0: {
                const Point by{kStep * static_cast<float>(pick(3) - 1), kStep * static_cast<float>(pick(3) - 1)};
                b.home = b.home + by;
                layout.move(b.owner, by);
                break;
            }
            case 1: b.bubble->setScale(b.bubble->getScale() == 1 ? 1.5f : 1); break;
            default: break;
        }
    }
}

// In a crowd that stands still, a balloon or two a frame is forgotten, its bubble gone with it, and none of those
// left changes: those that made room for one that went take the room that it leaves. Each frame every balloon stands
// where the plain search over the boxes worked out whole puts it.
TEST(LaidOutCrowd, BalloonsForgottenFromAStillCrowdLeaveTheOthersAsWorkedOutWhole) {
    constexpr int kCount = 150, kFrames = 100;
    BubbleCrowd still(kCount, 13, 65, 41);
    for (int frame = 0; frame < kFrames && !still.crowd.empty(); ++frame) {
        still.layout.arrange();
        SCOPED_TRACE(frame);
        ASSERT_TRUE(still.standAsWorkedOutWhole());
        for (int count = still.pick(3); count > 0; --count) {
            const auto gone = still.crowd.begin() + still.pick(static_cast<int>(still.crowd.size()));
            still.layout.forget(gone->owner);
            gone->bubble->removeFromParent();
            still.crowd.erase(gone);
        }
    }
}

// To a crowd that stands still come a balloon or two a frame, mostly onto the spot of one already there, else beside
// it, and none goes: a layout that nothing but newcomers changed lays them out with the others. Each frame every
// balloon stands where the plain search over the boxes worked out whole puts it.
TEST(LaidOutCrowd, BalloonsComingToAStillCrowdWhereNoneGoesAreLaidOutAsWorkedOutWhole) {
    constexpr int kCount = 60, kFrames = 60;
    BubbleCrowd still(kCount, 17, 33, 21);
    for (int frame = 0; frame < kFrames; ++frame) {
        still.layout.arrange();
        SCOPED_TRACE(frame);
        ASSERT_TRUE(still.standAsWorkedOutWhole());
        for (int count = still.pick(3); count > 0; --count) {
            const Point there = still.crowd[static_cast<std::size_t>(still.pick(std::ssize(still.crowd)))].home;
            still.add(still.pick(4) == 0 ? there + Point{BubbleCrowd::kStep, 0} : there);
        }
    }
}

// Most balloons of a dense crowd find no room and go out of sight, and many of their owners walk on there: a balloon
// that stays out of sight is not set again at each step. Here, besides, the map under the crowd scrolls, bubbles grow
// and shrink, and owners place theirs anew. Each frame every balloon stands where the plain search over the boxes
// worked out whole puts it, or wholly out of sight where that sends it out of sight; and a balloon that comes back
// into view stands where the search puts it.
TEST(LaidOutCrowd, ABalloonOutOfSightWhileItsOwnerWalksShowsNothingThereAndComesBackWhereItBelongs) {
    constexpr int kCount = 120, kFrames = 80;
    constexpr float kTaller = 30;  // what a bubble grows by
    // In a quarter of the window, so that about half find no room.
    BubbleCrowd dense(kCount, 11, 33, 19);
    auto& [map, layout, chance, crowd] = dense;
    using Balloon = BubbleCrowd::Balloon;
    constexpr float kStep = BubbleCrowd::kStep;
    constexpr Size kBubble = BubbleCrowd::kBubble;
    const auto pick = [&](int count) { return dense.pick(count); };
    int outOfSight = 0, cameBack = 0;
    std::vector<bool> wasOutOfSight(kCount);
    for (int frame = 0; frame < kFrames; ++frame) {
        layout.arrange();
        SCOPED_TRACE(frame);
        const Transform toWindow = map->nodeToWorld();
        const auto boxOf = [&](const Balloon& b) {
            const Size size = b.bubble->getContentSize();
            return toWindow.apply(Rect{{b.home.x - size.width / 2, b.home.y}, size});
        };
        std::vector<std::size_t> order(crowd.size());
        for (std::size_t index = 0; index < order.size(); ++index) order[index] = index;
        std::ranges::stable_sort(order, {}, [&](std::size_t index) { return boxOf(crowd[index]).y; });
        std::vector<Rect> boxes;
        for (const std::size_t index : order) boxes.push_back(boxOf(crowd[index]));
        const std::vector<Rect> owners(boxes.size());
        const std::vector<Point> moves = pairwise::movesFor(boxes, kWindow, {}, owners, {});
        for (std::size_t rank = 0; rank < order.size(); ++rank) {
            const std::size_t index = order[rank];
            ASSERT_TRUE(standsAsMoved(crowd[index].bubble->worldBox(), boxes[rank], moves[rank], 0.01f)) << index;
            const bool gone = moves[rank] == Point{0, kWindow.y - boxes[rank].top() - boxes[rank].height};
            outOfSight += gone;
            cameBack += !gone && wasOutOfSight[index];
            wasOutOfSight[index] = gone;
        }
        for (Balloon& b : crowd) {
            if (pick(2) == 0) continue;
            const Point by =
                pick(2) == 0 ? Point{pick(2) == 0 ? kStep : -kStep, 0} : Point{0, pick(2) == 0 ? kStep : -kStep};
            b.home = b.home + by;
            layout.move(b.owner, by);
        }
        Balloon& b = crowd[static_cast<std::size_t>(pick(kCount))];
        switch (pick(4)) {
            case 0: map->setPosition(map->getPosition() + Point{0, pick(2) == 0 ? kStep : -kStep}); break;
            case 1: {
                const Size size = b.bubble->getContentSize();
                b.bubble->setContentSize(
                    {size.width, size.height == kBubble.height ? size.height + kTaller : kBubble.height});
                break;
            }
            case 2:
                b.home = b.home + Point{0, kStep};
                layout.place(b.owner, b.bubble, b.home);
                break;
            default: break;
        }
    }
    // The crowd is what the test is about: each frame sends dozens out of sight, and some come back.
    EXPECT_GT(outOfSight, kCount * kFrames / 3);
    EXPECT_GT(cameBack, kFrames);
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

    // The picture stands 10 past the right edge, and the panel comes back by that and the gap of 3 it keeps from the
    // edge, again each frame.
    BalloonLayout& layout = *BalloonLayout::getInstance();
    layout.placePanel(panel, {590, 0});
    for (int frame = 0; frame < 2; ++frame) {
        layout.arrange();
        EXPECT_EQ(picture->worldBox(), Rect(597, 300, 40, 40));
    }
    // Its picture steps aside within it: now it comes back by 23.
    picture->setPosition({30, 300});
    layout.arrange();
    EXPECT_EQ(picture->worldBox(), Rect(597, 300, 40, 40));
}

// A panel's box is worked out from where its pictures stand, less the move they stand at, and comes back a little off.
// On a zoomed map at the top of the window, with as far to go either way round a balloon under it, the panel keeps to
// the side it took rather than jump from one side to the other at every frame.
TEST(LaidOutPanels, APanelWithAsFarToGoEitherWayKeepsToTheSideItTook) {
    const Ref<Node> map = makeRef<Node>();
    sandbox::showScene()->addChild(map);
    map->setScale(1.4f);
    BalloonLayout& layout = *BalloonLayout::getInstance();
    // Homes a few hundredths apart, as the map scrolls, so that the sums round one way and another.
    for (int step = 0; step < 40; ++step) {
        SCOPED_TRACE(step);
        const float shift = 0.037f * static_cast<float>(step);
        const Ref<Node> panel = makeRef<Node>();
        panel->setContentSize(kWindowSize);
        const Ref<Node> picture = makeRef<Node>();
        picture->setContentSize({40, 40});
        picture->setPosition({200.1f, 213.2f});
        panel->addChild(picture);
        map->addChild(panel);
        const Ref<Node> bubble = makeRef<Node>();
        bubble->setContentSize({28, 31});
        map->addChild(bubble);
        layout.place(bubble, bubble, {218.8f + shift, 200});
        layout.placePanel(panel, {12.7f + shift, 3.3f});
        layout.arrange();
        const Rect first = picture->worldBox();
        EXPECT_GT(std::abs(first.x - 1.4f * (212.8f + shift)), 40);  // it went aside
        for (int frame = 0; frame < 3; ++frame) {
            layout.arrange();
            EXPECT_NEAR(picture->worldBox().x, first.x, 0.01) << frame;
        }
        layout.forget(bubble);
        layout.forget(panel);
        panel->removeFromParent();
        bubble->removeFromParent();
    }
}

// A balloon's picture has clear margins round its bubble, wider at its top than at its foot: balloons stand apart by
// what they draw, so that two whose pictures overlap may stand side by side, and two whose bubbles come nearer than
// the gap move apart.
TEST(BalloonLayout, BalloonsStandApartByWhatTheirPicturesDraw) {
    constexpr int kSide = 80, kClearAbove = 24, kClearRound = 10;  // pixels
    Image framed{kSide, kSide};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool shows = y >= kClearAbove && x >= kClearRound && x < kSide - kClearRound;
            framed.rgba.insert(framed.rgba.end(), {255, 255, 255, static_cast<std::uint8_t>(shows ? 255 : 0)});
        }
    }
    const Ref<Node> map = makeRef<Node>();
    sandbox::showScene()->addChild(map);
    Texture* picture = make<Texture>(std::move(framed));  // draws 5 to 35 across, 0 to 28 up, of 40 x 40 points
    BalloonLayout& layout = *BalloonLayout::getInstance();
    const auto balloonAt = [&](Point home) {
        Sprite* bubble = make<Sprite>(picture);
        bubble->setAnchorPoint(kAnchorBottomLeft);
        map->addChild(bubble);
        layout.place(bubble, bubble, home);
        return bubble;
    };
    const auto drawnAt = [](const Sprite* bubble) { return bubble->getPosition() + Point{5, 0}; };

    // 33 apart, the bubbles are 3 apart though the pictures overlap by 7.
    Sprite* front = balloonAt({100, 100});
    Sprite* beside = balloonAt({133, 100});
    // Above the front one by 30, its bubble 2 from the front one's.
    Sprite* above = balloonAt({100, 130});
    layout.arrange();
    EXPECT_EQ(drawnAt(front), Point(105, 100));
    EXPECT_EQ(drawnAt(beside), Point(138, 100));
    EXPECT_EQ(drawnAt(above), Point(105, 131));
    for (Sprite* bubble : {front, beside, above}) layout.forget(bubble);
}

// A balloon whose picture plays a strip of frames keeps one box through it, though each frame draws a different part
// of its square: the neighbour beside it stays where it stands rather than hop aside and back as the strip plays.
TEST(BalloonLayout, ABalloonPlayingAStripKeepsItsNeighbourStill) {
    constexpr int kFrameSide = 80, kClear = 20;  // pixels
    // Two frames side by side: the first clear at its left, the second at its right.
    Image strip{2 * kFrameSide, kFrameSide};
    for (int y = 0; y < kFrameSide; ++y) {
        for (int x = 0; x < 2 * kFrameSide; ++x) {
            const bool shows = x < kFrameSide ? x >= kClear : x < 2 * kFrameSide - kClear;
            strip.rgba.insert(strip.rgba.end(), {255, 255, 255, static_cast<std::uint8_t>(shows ? 255 : 0)});
        }
    }
    const Ref<Node> map = makeRef<Node>();
    sandbox::showScene()->addChild(map);
    const auto frames = SpriteFrame::grid(make<Texture>(std::move(strip)), 2);
    ASSERT_EQ(frames.size(), 2u);
    BalloonLayout& layout = *BalloonLayout::getInstance();
    const auto balloonAt = [&](Sprite* bubble, Point home) {
        bubble->setAnchorPoint(kAnchorBottomLeft);
        map->addChild(bubble);
        layout.place(bubble, bubble, home);
        return bubble;
    };
    Sprite* playing = balloonAt(make<Sprite>(frames[0].get()), {100, 100});
    // 41 from the playing one, which is 40 points wide in every frame: nearer than the gap, it moves aside.
    Sprite* beside = balloonAt(make<Sprite>(), {141, 100});
    beside->setContentSize({40, 40});
    layout.arrange();
    const Point first = beside->getPosition();
    EXPECT_NE(first, Point(141, 100));
    for (int step = 1; step <= 4; ++step) {
        playing->setDisplayFrame(frames[static_cast<std::size_t>(step % 2)].get());
        layout.arrange();
        EXPECT_EQ(beside->getPosition(), first) << step;
        EXPECT_EQ(playing->getPosition(), Point(100, 100)) << step;
    }
    for (Sprite* bubble : {playing, beside}) layout.forget(bubble);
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
