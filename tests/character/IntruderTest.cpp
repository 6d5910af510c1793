// An intruder walks to its waypoints and out by its exit; one that can reach none of them stops once and goes.
#include <gtest/gtest.h>

#include <set>

#include "engine/Settings.h"
#include "game/character/GCharacterManager.h"
#include "game/core/ZamUtility.h"
#include "tests/support/HomeScene.h"

namespace {

using namespace sandbox;

// A tile of the lawn that no neighbour leads to or from: nothing can be reached from it.
TilePos islandTile(const CIsometricMap& map) {
    constexpr TileDirection kAround[] = {TileDirection::UpLeft,   TileDirection::UpRight, TileDirection::DownRight,
                                         TileDirection::DownLeft, TileDirection::Up,      TileDirection::Down,
                                         TileDirection::Left,     TileDirection::Right};
    for (const TilePos tile : FloorGrid<int>(kMapRows, kMapColumns, 0).tiles()) {
        const auto blocked = [&](TileDirection direction) {
            const TilePos next = tile.neighbour(direction);
            return isOnMap(next) && !map.isWalkable(next, 0);
        };
        if (!map.isWalkable(tile, 0) && std::ranges::all_of(kAround, blocked)) return tile;
    }
    return {-1, -1};
}

// An intruder comes in at the home's entry, or finds itself where nothing can be reached.
TEST(Intruder, WalksItsWaypointsAndLeavesOrStopsOnceWhenItCanReachNone) {
    constexpr TilePos kHomeEntry{14, 29};
    constexpr const char* kBlockedCount = "INTRUDER_BLOCKED_TIME";
    for (const bool walledIn : {false, true}) {
        SCOPED_TRACE(walledIn ? "walled in" : "at the entry");
        const Ref<GameScene> game = makeRef<GameScene>();
        showHomeScene(*game);
        ZamUtility::setGamePopupState(GAME_POPUP_STATE::Play, false, false);
        settings().setInt(kBlockedCount, 0);

        const TilePos start = walledIn ? islandTile(*CIsometricMap::sharedMap()) : kHomeEntry;
        ASSERT_TRUE(isOnMap(start));
        const int index =
            game->addPlayer(PeopleType::Intruder, start.x, start.y, kMan, 0, static_cast<int>(IntruderKind::Thief));
        ASSERT_NE(game->getM_charManager()->getM_character(index), nullptr);
        game->getM_charManager()->getM_character(index)->setM_curAIWork(AI_INTRUDER_IN);

        bool stopped = false;
        std::set<TilePos> visited;
        for (int frame = 0; frame < 60 * 60 * 10 && game->getM_charManager()->getM_character(index); ++frame) {
            runFrames(1);
            game->characterDelete();  // as the play frame ends
            if (const GCharacter* still = game->getM_charManager()->getM_character(index)) {
                stopped = stopped || still->getM_curAIWork() == AI_INTRUDER_STOPPED;
                if (still->getM_AIState() == AIStep::VisitorArrived) visited.insert(still->getTilePos());
            }
        }
        EXPECT_EQ(game->getM_charManager()->getM_character(index), nullptr) << "the intruder never left";
        EXPECT_EQ(stopped, walledIn);
        EXPECT_EQ(settings().getInt(kBlockedCount), walledIn ? 1 : 0);
        if (!walledIn) {
            EXPECT_FALSE(visited.empty());
            for (const TilePos tile : visited) EXPECT_TRUE(CIsometricMap::sharedMap()->isRealShopTile(tile));
        }
    }
}

}  // namespace
