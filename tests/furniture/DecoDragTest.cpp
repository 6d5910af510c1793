#include "game/core/Layers.h"
#include "game/furniture/CFurnitureData.h"
#include "game/furniture/CFurnitureUtil.h"
#include "game/furniture/deco/GameSceneDeco.h"
#include "game/furniture/deco/GameSceneDecoProcess.h"
#include "game/scene/GameScene.h"
#include "tests/support/MapFixture.h"

namespace {

using namespace sandbox;

constexpr int kFirstRoom = 1, kSecondRoom = 2, kGardenRoom = 4;

// The home drawn in a bare game scene, as its loading draws it, with decoration mode placing.
class DecoDrag : public testing::Test {
protected:
    DecoDrag() {
        loadTables();
        installPatched({"/Tile", "/Furniture"});
        engine::Scene* scene = showScene();
        scene->addChild(makeRef<Layer>(), 0, tag::kMapLayer);
        scene->addChild(game, 0, tag::kGameLayer);
        ZamGameData::sharedData()->setM_recentOpenRoom(8);
        game->initVariable();
        loadSampleHome(map);
        map.setShopFrontWall(zone::kHome);
        map.showWallsOf(kNoRoom);
        game->initDeco();
        deco = game->getM_gameDeco();
        deco->setPopupCategoryLocation(DecoLocation::Placing);
    }

    Point screenOf(TilePos tile) const { return map.getScrPosFromMapPos(CFurnitureUtil::getScreenPos(tile)); }

    Furniture* selected() const { return CFurnitureMng::sharedMng()->getFurniture(map.getM_selectedFurnitureID()); }

    // A finger on the selection, moved to the tile.
    void dragTo(TilePos tile) {
        deco->touchBegan(screenOf(selected()->getTilePos()));
        deco->touchMoved(screenOf(tile));
    }

    Ref<GameScene> game = makeRef<GameScene>();
    CIsometricMap& map = *CIsometricMap::sharedMap();
    GameSceneDeco* deco = nullptr;
};

// Sign tiles count as floor for standing furniture, but not for a wall covering; taken to another room, the covering
// hangs there and the room it leaves gets its walls back; the garden has no walls to take it.
TEST_F(DecoDrag, AWallCoveringGoesFromRoomToRoomOverTheFloor) {
    constexpr TilePos kStart = cell(3, 3), kSign = cell(5, 3), kOtherRoom = cell(4, 7), kGarden = cell(15, 3);
    ASSERT_EQ(map.getRoomByTilePos(kGarden), kGardenRoom);
    const int walls = map.getRoomWall(kFirstRoom);
    deco->selectWall(kWallpaper);
    deco->m_isGeneratePending = true;
    deco->generateObject(kStart);
    Furniture* covering = selected();
    ASSERT_NE(covering, nullptr);
    EXPECT_EQ(map.getRoomWall(kFirstRoom), kWallpaper);

    dragTo(cell(4, 3));
    EXPECT_EQ(covering->getTilePos(), cell(4, 3));
    map.setNewTile(kSign, tilekind::kBlockedSign);
    dragTo(kSign);
    EXPECT_EQ(covering->getTilePos(), cell(4, 3));

    dragTo(kOtherRoom);
    EXPECT_EQ(covering->getTilePos(), kOtherRoom);
    EXPECT_EQ(map.getRoomWall(kSecondRoom), kWallpaper);
    EXPECT_EQ(map.getRoomWall(kFirstRoom), walls);

    dragTo(kGarden);
    EXPECT_EQ(covering->getTilePos(), kOtherRoom);
    EXPECT_EQ(map.getRoomWall(kSecondRoom), kWallpaper);
}

// The server knows a piece from storage only by its key: taken out and moved before the save, it is reported once, as
// taken out to where it ended, for the manager's row of that key still says storage.
TEST_F(DecoDrag, APieceFromStorageIsReportedOnceWhereItEnds) {
    constexpr int kKey = 77;
    constexpr TilePos kStart = cell(3, 3), kEnd = cell(4, 4);
    FurnitureDbRow stored;
    stored.set(FurnitureField::Key, kKey);
    stored.set(FurnitureField::ObjectNum, kOven);
    stored.set(FurnitureField::Map, FurnitureDbRow::kInStorage);
    CFurnitureMng::sharedMng()->setFuncDbList({stored});

    deco->m_isFromInven = true;
    map.setM_selectedFurnitureKey(kKey);
    deco->selectBigSizeObject(kOven, CFurnitureData::getListKind(kOven), CFurnitureData::getItemSize(kOven));
    deco->m_isGeneratePending = true;
    deco->generateObject(kStart);
    ASSERT_NE(selected(), nullptr);
    dragTo(kEnd);
    ASSERT_EQ(selected()->getTilePos(), kEnd);
    deco->getM_decoProcess()->processAfterSelectButton();

    const std::vector<StorageChange> added = deco->getAddedFuncItemList();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added.front().key, kKey);
    EXPECT_EQ(added.front().kind, StorageChange::Kind::TakenOut);
    EXPECT_EQ(added.front().tile, kEnd);
    EXPECT_TRUE(deco->getMovedFuncItemList().empty());
    EXPECT_TRUE(deco->getAddedFuncItemList().empty());
}

}  // namespace
