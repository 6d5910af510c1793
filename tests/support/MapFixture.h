// The map on a bare layer, with the sample tables and the first three rooms of the home open.
#pragma once

#include <gmock/gmock.h>

#include "game/data/player/ZamGameData.h"
#include "game/furniture/CFurnitureData.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/map/CIsometricMap.h"
#include "tests/support/BakedTables.h"
#include "tests/support/Sandbox.h"

namespace sandbox {

// Rooms, in steps from the shop origin: 1 is a 0-7, b 0-5; 2 is a 0-7, b 6-10; 3 is a 8-13, b 0-5.
constexpr TilePos cell(int a, int b) { return kShopOrigin.shifted(a, b); }

inline constexpr int kPlant = 5001, kWindow = 6101, kDoor = 6005, kWallpaper = 7015, kOven = 10007, kBed = 10026,
                     kStall = 3000;

inline tFURNITURE_DATA piece(int type, TilePos tile, Facing facing = Facing::DownRight) {
    return {tile, type, CFurnitureData::getListKind(type), CFurnitureData::getItemSize(type), facing};
}

// The sample home as the game scene loads it from the content, with its tiles and furniture drawn.
inline void loadSampleHome(CIsometricMap& map) {
    map.SetScreenPosWithPosX(200, 137);
    CFurnitureMng::sharedMng()->furnitureInit();
    map.MapDataInit();
    map.setCheckTile();
    map.MapDataLoad(Place::Home);
    map.Tileload();
    map.ShopTileSetting();
    map.patchShopTile();
    map.PatchShopFurniture(false);
    map.drawAllTile();
    map.drawShopFurniture();
}

class MapFixture : public testing::Test {
protected:
    MapFixture() {
        loadTables();
        showScene()->addChild(layer);
        map.initOnLayer(layer, {44, 22});
        map.SetScreenPosWithPosX(200, 137);
        ZamGameData::sharedData()->setM_recentOpenRoom(3);
        build("[]", "[]");
    }

    // As the game scene does with the texts from the server.
    void build(const std::string& furnitureText, const std::string& tileText) {
        cMsgFurnitureData furniture;
        cMsgTileMap tiles;
        furniture.setFurnitureData(furnitureText);
        tiles.setTileMap(tileText);
        manager.furnitureInit();
        map.MapDataInit();
        map.setCheckTile();
        map.setBgTilesHome();
        map.setPendingTiles(tiles.records());
        map.ShopTileSetting();
        map.patchShopTile();
        for (const tFURNITURE_DATA& record : furniture.records()) map.furnitureSettingFirst(record);
        for (const tFURNITURE_DATA& record : furniture.records()) map.furnitureSettingSecond(record);
        map.PatchShopFurniture(false);
        map.setShopFrontWall(1);
        map.showWallsOf(kNoRoom);
    }

    Furniture* add(const tFURNITURE_DATA& record, Placement placement = Placement::Standing) {
        return manager.getFurniture(map.setNewFurnitureByType(record, placement));
    }

    int typeAt(TilePos tile, StackLayer stackLayer) {
        return map.getFurnitureType(map.getFurnitureObjectID(tile, stackLayer));
    }

    const Ref<Layer> layer = makeRef<Layer>();
    CIsometricMap& map = *CIsometricMap::sharedMap();
    CFurnitureMng& manager = *CFurnitureMng::sharedMng();
};

}  // namespace sandbox
