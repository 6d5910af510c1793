// When owned furniture on the map asks to be repaired.
#include "game/character/balloon/BalloonKind.h"
#include "game/character/balloon/CStateBalloon.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/player/ZamRuleData.h"
#include "game/furniture/FurnitureFunc.h"
#include "tests/support/MapFixture.h"

namespace {

using namespace sandbox;

constexpr int kWasher = 10024;  // its category asks for cleaning
// Ties the piece on the map to its entry in the inventory; both have to be given the same key.
constexpr int kWasherKey = 5;
constexpr int kDelay = 10;

class Repair : public MapFixture {
protected:
    Repair() {
        ZamRuleData& rules = *ZamRuleData::sharedData();
        // Equal bounds leave a single possible delay, and the rate of 100 takes chance out of the
        // attempt, so the tests can count exact seconds.
        rules.repair_min_delay = rules.repair_max_delay = kDelay;
        rules.repair_rate = 100;
        washer = dynamic_cast<FurnitureFunc*>(add(piece(kWasher, cell(2, 2))));
        washer->setKeyForDB(kWasherKey);
        FurnitureInven::getInstance()->set(true, kWasherKey, kWasher, 1, 0);
    }

    // The whole seconds until the washer shows a balloon, or 0 when it shows none within `limit`.
    int secondsUntilBalloon(int limit) {
        // Seconds are counted from this call and not from the start of the test, and counting
        // begins at 1, so that 0 is free to mean that no balloon came.
        for (int second = 1; second <= limit; ++second) {
            FurnitureInven::getInstance()->furniture_update(1);
            if (washer->getBalloon()) return second;
        }
        return 0;
    }

    FurnitureFunc* washer = nullptr;
};

TEST_F(Repair, ABalloonComesAfterTheDelayAndAFailedAttemptWaitsAFullDelayAgain) {
    ASSERT_TRUE(washer);
    // A washer in use cannot ask for repair, so the attempt that falls due at ten seconds comes to
    // nothing.
    washer->m_isUsing = true;
    EXPECT_EQ(secondsUntilBalloon(kDelay), 0);
    // The attempt at ten seconds found nothing to repair, and started the wait anew.
    washer->m_isUsing = false;
    // The limit allows eleven seconds but the answer must be ten. Had the failed attempt been left
    // due, the balloon would come after one second.
    EXPECT_EQ(secondsUntilBalloon(kDelay + 1), kDelay);
    EXPECT_EQ(washer->getBalloon()->getKind(), balloon::kRepair1);
}

TEST_F(Repair, HalfSecondsAddUpToWholeSteps) {
    ASSERT_TRUE(washer);
    // 19 halves make 9.5 seconds, just short of the delay of 10, and the next half completes it.
    // If each half were rounded up the balloon would come after ten calls, and if rounded down it
    // would never come.
    for (int half = 0; half < 2 * kDelay - 1; ++half) FurnitureInven::getInstance()->furniture_update(0.5f);
    EXPECT_FALSE(washer->getBalloon());
    FurnitureInven::getInstance()->furniture_update(0.5f);
    EXPECT_TRUE(washer->getBalloon());
}

TEST(RepairBalloon, FollowsTheCategory) {
    // The kinds go by single categories and not by ranges: 5 asks for cleaning but its neighbour 4
    // for nothing, and 32 asks for water but 33 for nothing.
    const std::pair<eFURNITURE_CATEGORY, RepairBalloon> cases[]{
        {4, RepairBalloon::None},  {5, RepairBalloon::Clean},  {55, RepairBalloon::Clean}, {7, RepairBalloon::Fix},
        {53, RepairBalloon::Fix},  {32, RepairBalloon::Water}, {26, RepairBalloon::None},  {33, RepairBalloon::None},
        {43, RepairBalloon::None}, {56, RepairBalloon::None},
    };
    for (const auto& [category, kind] : cases) {
        FurnitureData piece;
        piece.category = category;
        EXPECT_EQ(piece.getRepairBalloonKind(), kind) << category;
    }
}

}  // namespace
