// The doors of the home open as people pass through them, and a door in a hidden wall shows only while it opens.
#include <gtest/gtest.h>

#include "game/core/ZamSpriteMap.h"
#include "game/furniture/Furniture.h"
#include "tests/support/HomeScene.h"

namespace {

using namespace sandbox;

class Doors : public testing::Test {
protected:
    Doors() { showHomeScene(*game); }

    // The door from room 1 into room 2, and the tile of the wall it opens in.
    Furniture& door() const { return *CFurnitureMng::sharedMng()->getFurniture(map.getDoorsObjectID()[1]); }
    TilePos wallTile() const { return wallTileOf(door().getTilePos(), wallBehind(door().getDirection())); }
    bool opens(const Furniture& piece) const { return piece.getM_sprite()->runningActionCount() > 0; }

    Ref<GameScene> game = makeRef<GameScene>();
    CIsometricMap& map = *CIsometricMap::sharedMap();
};

TEST_F(Doors, AWallTileOpensTheDoorsInItsWallsAndNoOther) {
    const std::vector<int> ids = map.getDoorsObjectID();
    ASSERT_EQ(ids.size(), 5u);
    const auto opening = [&] {
        std::vector<bool> each;
        for (const int id : ids) each.push_back(opens(*CFurnitureMng::sharedMng()->getFurniture(id)));
        return each;
    };
    EXPECT_EQ(opening(), std::vector<bool>(5, false));

    map.doorActionCheck(door().getTilePos());  // the door's own tile carries no wall of it
    map.doorActionCheck(kShopOrigin.shifted(3, 3));
    map.doorActionCheck({-1, -1});
    EXPECT_EQ(opening(), std::vector<bool>(5, false));

    map.doorActionCheck(wallTile());
    EXPECT_EQ(opening(), (std::vector<bool>{false, true, false, false, false}));
    map.doorActionCheck(wallTile());  // once more while it opens: it starts again, still as one animation
    EXPECT_EQ(door().getM_sprite()->runningActionCount(), 1);
    runSeconds(3);
    EXPECT_EQ(opening(), std::vector<bool>(5, false));
}

TEST_F(Doors, ADoorInAHiddenWallShowsWhileItOpensAndFadesAgain) {
    Sprite& sprite = *door().getM_sprite();
    map.doorAniStart(door().getM_objectID());
    EXPECT_TRUE(opens(door()));
    EXPECT_EQ(sprite.getOpacity(), 255);
    runSeconds(3);
    EXPECT_EQ(sprite.getOpacity(), 255);  // a door in a wall that shows stays in sight

    sprite.setOpacity(0);
    map.doorAniStart(door().getM_objectID());
    EXPECT_EQ(sprite.getOpacity(), 255);
    map.doorAniStart(door().getM_objectID());  // a door that is opening is left alone
    EXPECT_EQ(sprite.runningActionCount(), 1);
    runSeconds(3);
    EXPECT_FALSE(opens(door()));
    EXPECT_EQ(sprite.getOpacity(), 0);

    // Guests come in by the last door of the list.
    map.doorAniStart();
    EXPECT_TRUE(opens(*CFurnitureMng::sharedMng()->getFurniture(map.getDoorObjectIdForAI())));
    map.doorAniStart(kNoObject);
}

}  // namespace
