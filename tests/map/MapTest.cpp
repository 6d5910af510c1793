/*
 * Checks the tile map from its geometry up to whole layouts. The first tests cover neighbours,
 * screen conversion, scrolling and sprite lookup; the later ones cover ground plans, walkable
 * paths, reading and writing layouts, and the walls at the edge. Most run on the map fixture,
 * which shares one map, layer and furniture manager, so a test that reloads the map first clears
 * what stood before. Layouts go in as text rows and come back as records, and the two forms must
 * agree.
 */
#include "game/character/behaviour/AStar.h"
#include "game/core/ZamSpriteMap.h"
#include "game/furniture/CFurnitureUtil.h"
#include "game/map/CTileMng.h"
#include "game/map/Scenery.h"
#include "tests/support/MapFixture.h"

namespace {

using namespace sandbox;
using Map = MapFixture;

std::vector<TilePos> everyTile() { return FloorGrid<int>(kMapRows, kMapColumns, 0).tiles(); }

TEST(Tiles, NeighboursFollowTheStaggeredRows) {
    using enum TileDirection;
    // Every second row is shifted sideways. A diagonal step therefore changes x only to the left
    // on even rows and only to the right on odd ones, while straight up or down skips a row and
    // keeps x.
    const std::tuple<TileDirection, TilePos, TilePos> ofEvenAndOdd[] = {
        {UpLeft, {3, 5}, {4, 4}}, {UpRight, {4, 5}, {5, 4}}, {DownRight, {4, 7}, {5, 6}}, {DownLeft, {3, 7}, {4, 6}},
        {Up, {4, 4}, {4, 3}},     {Down, {4, 8}, {4, 7}},    {Left, {3, 6}, {3, 5}},      {Right, {5, 6}, {5, 5}}};
    for (const auto& [direction, ofEven, ofOdd] : ofEvenAndOdd) {
        EXPECT_EQ((TilePos{4, 6}.neighbour(direction)), ofEven);
        EXPECT_EQ((TilePos{4, 5}.neighbour(direction)), ofOdd);
    }
    // Any tile must be expressible as steps along the two diagonal axes from the shop's origin,
    // and walking those steps must lead back to it.
    for (const TilePos tile : everyTile()) {
        const IsoSteps steps = kShopOrigin.stepsTo(tile);
        ASSERT_EQ(kShopOrigin.shifted(steps.a, steps.b), tile);
    }
}

TEST_F(Map, ScreenPointsAndTilesAgreeAtEveryZoomAndScroll) {
    // Apart from the centre, all these offsets satisfy |x| + 2|y| = 16, a smaller diamond within
    // the tile, so rounding cannot push them into a neighbour.
    const Point insideTheDiamond[] = {{0, 0}, {-16, 0}, {16, 0}, {0, 8}, {0, -8}, {8, 4}, {-8, -4}};
    for (const float zoom : {1.0f, 1.4f, 2.4f}) {
        for (const auto& [position, anchor] :
             {std::pair<Point, Point>{{0, 0}, {0.5, 0.5}}, {{-613.5, 287.25}, {0.9, -0.2}}}) {
            layer->setScale(zoom);
            layer->setPosition(position);
            layer->setAnchorPoint(anchor);
            for (const TilePos tile : everyTile()) {
                const Point centre = CFurnitureUtil::getScreenPos(tile);
                // The map's own formula is first held against the layer's transform, with a small
                // tolerance for floats. Only then is the way back from screen to tile tested with
                // points made by that transform.
                ASSERT_LT((map.getScrPosFromMapPos(centre) - layer->convertToWorldSpace(centre)).length(), 0.01f);
                for (const Point offset : insideTheDiamond)
                    ASSERT_EQ(map.getTilePosFromScrPos(layer->convertToWorldSpace(centre + offset)), tile);
            }
        }
    }
    EXPECT_EQ(CFurnitureUtil::getScreenPos({0, 1}), Point(-178, 360 + 126));
}

TEST_F(Map, ScrollingStopsAtTheCornersAndTilesDoNotPileUp) {
    EXPECT_EQ(map.GetModifiedPointWithMovedPoint({5, 5}), Point());
    for (int visit = 0; visit < 2; ++visit) {
        map.removeAllTileSprites();
        map.MapDataInit();
        map.MapDataLoad(Place::Home);
        map.drawAllTile();
        // The second visit must end with the same 2016 sprites as the first, which is also the
        // number of ground tiles in the home scenery's plan.
        EXPECT_EQ(CTileMng::sharedMng()->getM_batchNodeBackgroundTile()->getChildren().size(), 2016u);
    }
    // The top left corner lies 200 points left of the window and 171 above it.
    EXPECT_EQ(map.GetModifiedPointWithMovedPoint({199, -170}), Point(199, -170));
    // Each axis is judged by itself: 201 passes the limit of 200, so x is refused and becomes 0,
    // while y = -170 is still allowed.
    EXPECT_EQ(map.GetModifiedPointWithMovedPoint({201, -170}), Point(0, -170));
    EXPECT_EQ(map.GetModifiedPointWithMovedPoint({-800, -172}), Point());
    // A layer that is already too far out is pulled back to the corner, unlike a move, which is
    // dropped on that axis.
    layer->setPosition({260, -200});
    map.SetMapLayerPositionByScale();
    EXPECT_EQ(layer->getPosition(), Point(200, -171));
}

TEST_F(Map, EachTileFindsTheFirstOfItsSpritesAsTheyComeAndGo) {
    map.removeAllTileSprites();
    map.MapDataLoad(Place::Home);
    map.drawAllTile();
    const TilePos twice = cell(2, 2), gone = cell(3, 3);
    map.TileCreate(map.getTileArrayElement(twice), twice, kGroundFloor);  // a second sprite on the same tile
    ASSERT_TRUE(map.TileDelete(twice, kGroundFloor));                     // the first goes, the second stays
    ASSERT_TRUE(map.TileDelete(gone, kGroundFloor));
    // A plain scan in list order serves as the reference for the map's own lookup, which has to
    // stay right after a duplicate, a deletion and a replaced first sprite.
    const auto firstInList = [&](TilePos tile) -> ZamSpriteMap* {
        for (ZamSpriteMap* sprite : map.getM_arrayTiles())
            if (TilePos{sprite->getM_tileX(), sprite->getM_tileY()} == tile) return sprite;
        return nullptr;
    };
    for (const TilePos tile : everyTile())
        ASSERT_EQ(map.getTileSprite(tile), firstInList(tile)) << tile.x << "," << tile.y;
    EXPECT_NE(map.getTileSprite(twice), nullptr);
    EXPECT_EQ(map.getTileSprite(gone), nullptr);
    // The lookup must be emptied along with the list, or it would still return a sprite that was
    // removed.
    map.removeAllTileSprites();
    EXPECT_EQ(map.getTileSprite(twice), nullptr);
}

TEST(SceneryPlans, HaveTheirGroundAndTheirPieces) {
    for (const auto& [scenery, tiles, walkways, pieces] :
         {std::tuple{&kHomeScenery, 2016, 173, 473u}, std::tuple{&kWorkScenery, 856, 160, 568u}}) {
        const auto kindOf = [&](TilePos tile) { return scenery->groundKind(tile); };
        // The kind itself serves as the condition, so a tile of kind 0 counts as having no ground.
        EXPECT_EQ(std::ranges::count_if(everyTile(), kindOf), tiles);
        EXPECT_EQ(std::ranges::count_if(everyTile(), [&](TilePos tile) { return scenery->isWalkway(kindOf(tile)); }),
                  walkways);
        EXPECT_EQ(scenery->backdrop().size(), pieces);
    }
}

TEST_F(Map, WalkwaysJoinTheRoomsWithEveryPlaceThatPeopleGoTo) {
    // The first list belongs to Home and the second to the salon; the goals found on the loaded
    // map are added to them below.
    const std::vector<TilePos> ends[] = {{{0, 41}, {32, 38}, {30, 38}, {20, 13}, {35, 50}, {10, 1}, {0, 54}},
                                         {{0, 41}, {32, 38}, {30, 38}, {20, 1}, {12, 7}, {0, 52}}};
    for (const Place place : {Place::Home, Place::Salon}) {
        const bool isHome = place == Place::Home;
        ZamGameData::sharedData()->m_place = place;
        ZamGameData::sharedData()->setM_recentOpenRoom(isHome ? 12 : 35);
        manager.furnitureInit();
        map.MapDataInit();
        map.setCheckTile();
        map.MapDataLoad(place);
        map.patchShopTile();
        map.PatchShopFurniture(false);
        map.setShopFrontWall(1);
        map.showWallsOf(kNoRoom);
        // The path search is reset last, after the ground, the furniture and the walls of this
        // place are set up.
        AStar::resetMapInfo();

        std::vector<TilePos> goals = ends[isHome ? 0 : 1];
        // Doors and outdoor task pieces are taken from the map itself, so a moved one is still
        // checked.
        for (const tFURNITURE_DATA& row : map.SearchAllShopFurniture())
            if (isOutTaskFur(row.objNum) || row.objNum == FurnitureKind::Door) goals.push_back(row.tile);
        if (isHome) goals.push_back(cell(16, 12));  // the far garden
        for (const TilePos goal : goals)
            EXPECT_TRUE(map.checkAccessableTile(cell(3, 3), goal)) << goal.x << "," << goal.y;
        // A counterexample: were the wall's edge open as well, the paths found above would prove
        // little.
        EXPECT_FALSE(map.isWalkable(cell(3, -1), 1));
    }
}

TEST_F(Map, ALayoutReadAndWrittenBackIsTheSame) {
    const std::vector<tFURNITURE_DATA> own{piece(kOven, cell(0, 2), Facing::DownLeft),   piece(kBed, cell(3, 3)),
                                           piece(kBed, cell(10, 3), Facing::DownLeft),   piece(kWindow, cell(2, 0)),
                                           piece(kWindow, cell(0, 7), Facing::DownLeft), piece(kStall, cell(6, 9))};
    for (const tFURNITURE_DATA& record : own) ASSERT_TRUE(add(record));
    map.setRoomWall(2, kWallpaper);
    map.setRoomTile(3, 8020);
    const auto furniture = map.SearchAllShopFurniture();
    const auto tiles = map.SerchAllShopTile();
    EXPECT_THAT(furniture, testing::IsSupersetOf(own));
    // 39 walls, 3 doors and 8 outdoor spots; no trim.
    EXPECT_EQ(furniture.size(), own.size() + 39 + 3 + 8);

    // Both parts are written out before the rebuild, so the comparison is against the state from
    // before it.
    build(layoutText(furniture), layoutText(tiles));
    EXPECT_EQ(map.SearchAllShopFurniture(), furniture);
    EXPECT_EQ(map.SerchAllShopTile(), tiles);
    // The doors came in with the text, so none had to be patched in a second time.
    EXPECT_EQ(map.m_doorPatchCount, 0);
    EXPECT_EQ(map.getRoomWall(2), kWallpaper);
    // A bed covers two cells, and the second one depends on its facing: the bed at (3, 3) also
    // covers (2, 3), the mirrored one at (10, 3) covers (10, 2).
    EXPECT_EQ(typeAt(cell(2, 3), StackLayer::Floor), kBed);
    EXPECT_EQ(typeAt(cell(10, 2), StackLayer::Floor), kBed);
}

TEST_F(Map, OnlySoundRowsAreRead) {
    // A row needs six numbers, and a seventh is ignored. A tile off the map, a sixth value of 4,
    // or a type whose kind and size do not fit drops the row, and of the two 9003 rows just one is
    // kept. Text that does not parse gives an empty layout.
    const std::pair<const char*, int> cases[] = {{"[[18,33,5001,2,1,0,9]]", 1},
                                                 {"[[18,33,5001,2,1]]", 0},
                                                 {"[[36,33,5001,2,1,0]]", 0},
                                                 {"[[18,-1,5001,2,1,0]]", 0},
                                                 {"[[18,33,5001,2,1,4]]", 0},
                                                 {"[[18,33,3000,200,99,0]]", 0},
                                                 {"[[18,33,2000,2,1,0]]", 0},
                                                 {"[[18,33,2993,4,1,0]]", 0},
                                                 {"[[18,33,2800,2,1,0]]", 1},
                                                 {"[[1,1,9003,253,1,0],[2,2,9003,253,1,0]]", 1},
                                                 {"[7,[]]", 0},
                                                 {"{", 0}};
    cMsgFurnitureData layout;
    // One object reads all the texts in turn, so each reading must also replace the records of the
    // one before.
    for (const auto& [text, count] : cases) {
        layout.setFurnitureData(text);
        EXPECT_EQ(layout.size(), count) << text;
    }

    FurnitureDbRow row;
    row.set(FurnitureField::ObjectNum, kOven);
    row.setTile({18, 31});
    // The database row places the oven at {18, 31}, so the second oven at {18, 33} is dropped,
    // while the plant stays without having a row.
    layout.setFurnitureData("[[18,31,10007,30,1,0],[18,33,10007,30,1,0],[18,35,5001,2,1,0]]", {row});
    EXPECT_EQ(layout.records(), (std::vector{piece(kOven, {18, 31}), piece(kPlant, {18, 35})}));
}

TEST_F(Map, HostileRowsLeaveEveryObjectInItsStack) {
    const int kinds[] = {-1, 0, 1, 2, 3, 4, 22, 30, 151, 200, 10997, 10998, 11000, 11001, INT_MAX};
    const int sizes[] = {-5, 0, 1, 1, 2, 2, 7, 10, 11, 20, 23, 55, 99, 251, INT_MAX};
    const int types[] = {INT_MIN, -1, 2996, 2998, kPlant, kWindow, kDoor, kWallpaper, kBed, kStall, 30000, INT_MAX};
    // Values listed twice, such as the sizes 1 and 2, are drawn twice as often, which lets more
    // rows get past the first checks.
    const auto any = [](const auto& values) { return values[Random::below(static_cast<int>(std::size(values)))]; };
    for (int round = 0; round < 10; ++round) {
        // Each text opens with a row that is too short, which tests that case and lets every later
        // row begin with a comma.
        std::string furniture = "[[]", tiles = "[[1]";
        for (int row = 0; row < 300; ++row) {
            // One row in three may land anywhere, even off the map; the others crowd into the
            // rooms so that they collide.
            const TilePos tile = row % 3 == 0 ? TilePos{Random::between(-2, 38), Random::between(-2, 86)}
                                              : cell(Random::between(-1, 9), Random::between(-1, 7));
            furniture += format(",[%d,%d,%d,%d,%d,%d]", tile.x, tile.y, any(types), any(kinds), any(sizes),
                                Random::between(-1, 4));
            tiles += format(",[%d,%d,%d]", tile.x, tile.y, any(types));
        }
        build(furniture + "]", tiles + "]");
        map.drawAllTile();
        map.drawShopFurniture();
        map.SearchAllShopFurniture();
        for (const TilePos tile : everyTile()) {
            map.isWalkable(tile, 1);
            // Whatever was accepted or refused, an id left in a stack must be the empty mark or
            // belong to a registered piece.
            for (const int id : map.getStack(tile)) ASSERT_TRUE(id == kNoObject || manager.getFurniture(id));
        }
    }
}

TEST_F(Map, ATakenPlaceKeepsWhatStandsThere) {
    add(piece(kPlant, cell(2, 3)));
    const auto before = map.SearchAllShopFurniture();
    const int nextId = manager.getObjectIdForNewFurniture();
    EXPECT_FALSE(add(piece(kOven, cell(2, 3))));
    // The bed's own cell is free, but its second half would cover the plant at (2, 3).
    EXPECT_FALSE(add(piece(kBed, cell(3, 3))));
    EXPECT_FALSE(add(piece(kWindow, cell(3, 3))));
    EXPECT_EQ(map.SearchAllShopFurniture(), before);
    // A refused piece must not use up an object id either.
    EXPECT_EQ(manager.getObjectIdForNewFurniture(), nextId);
}

TEST_F(Map, TheEdgeShowsTheWallsThatAreUpAndSparesTheFrontWalls) {
    const TilePos outer = cell(3, -1), inner = cell(3, 5);
    EXPECT_EQ(typeAt(outer, StackLayer::LeftWindow), objecttype::kWallTop);
    EXPECT_EQ(typeAt(inner, StackLayer::LeftWindow), objecttype::kHiddenWallTop);
    EXPECT_EQ(typeAt(cell(14, -1), StackLayer::LeftWall), objecttype::kOuterWallEnd);
    // Moving the edge swaps the two: the outer wall's top becomes hidden and the inner one shows.
    map.setShopEdge(2);
    EXPECT_EQ(typeAt(outer, StackLayer::LeftWindow), objecttype::kHiddenWallTop);
    EXPECT_EQ(typeAt(inner, StackLayer::LeftWindow), objecttype::kWallTop);
    EXPECT_EQ(typeAt(cell(14, 3), StackLayer::RightWall), objecttype::kFrontWall);
}

}  // namespace
