// Where a script's finger goes for a clerk: to a point where a tap reaches her, or nowhere at all. Never to a control
// drawn over her, nor past the window's edge.
#include <gtest/gtest.h>

#include "desktop/script/GameProbe.h"
#include "desktop/script/Screen.h"
#include "game/character/GCharacterManager.h"
#include "game/character/balloon/BalloonKind.h"
#include "game/scene/GameSceneTouch.h"
#include "tests/support/HomeScene.h"

namespace desktop {
namespace {

using namespace sandbox;

constexpr int kClerkKey = 31;

// The home with its HUD, and a clerk with a quest for the player standing still in it.
class ClerkPoints : public testing::Test {
protected:
    ClerkPoints() {
        constexpr int kLoadingFrames = 120;
        showHomeScene(*game);
        clerk = game->getM_charManager()->getM_character(
            game->addPlayer(PeopleType::Clerk, kShopOrigin.x, kShopOrigin.y, 0, 0, 0));
        if (!clerk) return;
        clerk->setCatKey(kClerkKey);
        bodyAt = probe::clerkBody(kClerkKey).value_or(Point{});
        bringBodyTo(kWindowSize.center());
        for (int frame = 0; frame < kLoadingFrames && !clerk->getM_zamCharacter()->isDrawn(); ++frame) runFrames(1);
        clerk->getM_zamCharacter()->unscheduleAll();  // stands where the test puts her, and shows
        game->AddStateBalloonWithKind(balloon::kQuest, clerk, balloon::kPermanent);
        runFrames(2);
    }

    // Scrolls the map so that the middle of her body comes to `at`; the map shows or hides her, and the balloons
    // settle.
    void bringBodyTo(Point at) {
        Node* mapLayer = game->getLayerMap();
        mapLayer->setPosition(mapLayer->getPosition() + at - bodyAt);
        bodyAt = at;
        clerk->getM_zamCharacter()->checkVisible();
        runFrames(2);
    }

    // A control at the bottom of the window, larger than her body, with the map showing left of it.
    static std::optional<Rect> controlAtTheBottom() {
        constexpr float kLeastSide = 40, kClearLeft = 60;
        const Screen screen = Screen::look();
        for (const Sight& sight : screen.controls) {
            const Rect& box = sight.rect;
            const Point left{box.x - kClearLeft / 2 - 1, box.center().y};
            if (sight.takesTouches && box.width >= kLeastSide && box.height >= kLeastSide &&
                box.center().y < kWindowSize.height / 3 && box.x > kClearLeft &&
                !screen.isButtonAt(left, kClearLeft / 2))
                return box;
        }
        return std::nullopt;
    }

    Ref<GameScene> game = makeRef<GameScene>();
    GCharacter* clerk = nullptr;
    Point bodyAt;  // the middle of her body, in the window
};

// Wherever she stands, a point that is given is in the window, clear of the controls, and the game hands her a touch
// there; and a point is given wherever part of her shows, clear of the controls and inside the window.
TEST_F(ClerkPoints, AFingerGoesWhereATapReachesHerOrNowhere) {
    ASSERT_NE(clerk, nullptr);
    ASSERT_TRUE(clerk->getM_zamCharacter()->isDrawn());
    const std::optional<Rect> control = controlAtTheBottom();
    ASSERT_TRUE(control.has_value()) << "the HUD has a control at the bottom";
    constexpr float kPastTheEdge = 60;  // below the window, more than her body's height
    constexpr float kHalfPast = 5;      // the middle of her body just below the window's edge
    const struct {
        const char* where;
        Point bodyAt;
        bool reached;
        bool balloon = true;
    } kCases[] = {
        {"in the middle of the window", kWindowSize.center(), true},
        {"under a control at the bottom", control->center(), false},
        {"beside the control, half under it", {control->x, control->center().y}, true},
        {"half past the bottom edge", {kWindowSize.width / 2, -kHalfPast}, true},
        {"wholly past the bottom edge", {kWindowSize.width / 2, -kPastTheEdge}, false},
        {"half under the control, with no balloon", {control->x, control->center().y}, true, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.where);
        if (!c.balloon) clerk->removeBalloon();
        bringBodyTo(c.bodyAt);
        const std::optional<Point> point = probe::clerkPoint(kClerkKey);
        EXPECT_EQ(point.has_value(), c.reached);
        if (!point) continue;
        EXPECT_TRUE(Rect({}, kWindowSize).contains(*point));
        EXPECT_FALSE(Screen::look().isButtonAt(*point));
        game->getM_charManager()->setTouchedCharacter(nullptr);
        game->grabCharacterAt(*point);
        EXPECT_EQ(game->getM_charManager()->getTouchedCharacter(), clerk);
    }
}

}  // namespace
}  // namespace desktop
