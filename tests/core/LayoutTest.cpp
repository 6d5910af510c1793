/*
 * Plays each kind of slide-in on a panel in a shown scene, samples its position for three seconds
 * in steps of 0.1, and checks the overshoot, the resting place and that no action is left running.
 */
#include "game/core/ZamUtility.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(SlideIn, EveryKindLandsOnItsTargetAfterOvershootingItOnlyBySomePoints) {
    constexpr Point kTarget{40, 30};
    const struct {
        SlideIn kind;
        Point from;       // the side it comes in from
        float overshoot;  // how far it goes past the target on the other side
    } kCases[] = {
        {SlideIn::FromLeft, {-1, 0}, 15}, {SlideIn::FromRight, {1, 0}, 15}, {SlideIn::FromBottom, {0, -1}, 15},
        {SlideIn::FromTop, {0, 1}, 15},   {SlideIn::Bounce, {0, 1}, 10},
    };
    for (const auto& [kind, from, overshoot] : kCases) {
        SCOPED_TRACE(static_cast<int>(kind));
        const Ref<Node> panel = makeRef<Node>();
        panel->setContentSize({100, 60});
        sandbox::showScene()->addChild(panel);
        ZamUtility::MoveUiAnimation(panel, kind, kTarget);

        float furthestPast = 0;
        for (int step = 0; step < 30; ++step) {
            sandbox::runSeconds(0.1f);
            const Point offset = panel->getPosition() - kTarget;
            // Projects the offset on the side of entry and turns the sign, so only ground beyond
            // the target counts: coming from the left, an offset of 15, 0 gives 15, while one of
            // -15, 0 gives -15 and leaves the maximum alone.
            furthestPast = std::max(furthestPast, -(offset.x * from.x + offset.y * from.y));
        }
        EXPECT_LT((panel->getPosition() - kTarget).length(), 0.01f);
        EXPECT_NEAR(furthestPast, overshoot, 0.01f);
        EXPECT_EQ(panel->runningActionCount(), 0);
    }
}
