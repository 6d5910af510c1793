#include "game/map/BackgroundMap.h"

#include "game/furniture/CFurnitureMng.h"
#include "game/map/MapContext.h"
#include "game/map/Scenery.h"

namespace {

constexpr TilePos kBoxWarehouseTile{26, 48};
constexpr TilePos kRecycleBinTile{27, 48};

// The post box moves down the street as the home grows.
TilePos postBoxTile() {
    constexpr int kLastSmallHomeRoom = 1;
    constexpr int kLastMiddleHomeRoom = 13;
    const int room = mapcontext::recentOpenRoom();
    if (room <= kLastSmallHomeRoom) return {15, 30};
    return room <= kLastMiddleHomeRoom ? TilePos{12, 35} : TilePos{9, 44};
}

int createObject(const Scenery& scenery, const SceneryPiece& piece) {
    const FurnitureKind kind =
        piece.depth == SceneryDepth::Back ? FurnitureKind::BackBuilding : FurnitureKind::FrontBuilding;
    const std::string name = scenery.picturePrefix + std::to_string(piece.picture);
    return CFurnitureMng::sharedMng()->furnitureCreate(piece.picture, name, kind, piece.mirrored);
}

}  // namespace

BackgroundMap::BackgroundMap()
    : m_tileArray{ALLOCATE_FLOOR(kMapRows, kMapColumns, tilekind::kNone)},
      m_objectStacks{ALLOCATE_FLOORDATA<kStackDepth>(kMapRows, kMapColumns, kNoObject)} {}

void BackgroundMap::setStackEntry(TilePos tile, StackLayer layer, int objectId, int floor) {
    if (ObjectStack* stack = m_objectStacks.at(floor).find(tile)) stack->at(static_cast<int>(layer)) = objectId;
}

void BackgroundMap::setBgTilesHome() { setBgTiles(kHomeScenery); }

void BackgroundMap::setBgTilesWork() { setBgTiles(kWorkScenery); }

void BackgroundMap::setBgBuildingsHome() {
    setBgBuildingsHomeBack();
    setBgBuildingsHomeFront();
}

void BackgroundMap::setBgBuildingsWork() {
    setBgBuildingsWorkBack();
    setBgBuildingsWorkFront();
}

void BackgroundMap::setBgBuildingsHomeBack() { setBgBuildings(kHomeScenery, SceneryDepth::Back); }

void BackgroundMap::setBgBuildingsWorkBack() { setBgBuildings(kWorkScenery, SceneryDepth::Back); }

void BackgroundMap::setBgBuildingsHomeFront() {
    setBgBuildings(kHomeScenery, SceneryDepth::Front);
    addFixture(kHomeScenery, objecttype::kRecycleBin, kRecycleBinTile);
    if (!mapcontext::isVisiting()) addFixture(kHomeScenery, objecttype::kPostBox, postBoxTile());
}

void BackgroundMap::setBgBuildingsWorkFront() {
    setBgBuildings(kWorkScenery, SceneryDepth::Front);
    addFixture(kWorkScenery, objecttype::kBoxWarehouse, kBoxWarehouseTile);
}

void BackgroundMap::setBgTiles(const Scenery& scenery) {
    FloorGrid<int>& ground = m_tileArray[kGroundFloor];
    for (const TilePos tile : ground.tiles())
        if (const int kind = scenery.groundKind(tile); kind != tilekind::kNone) ground.set(tile, kind);
}

void BackgroundMap::setBgBuildings(const Scenery& scenery, SceneryDepth depth) {
    std::vector<SceneryPiece> pieces = scenery.backdrop();
    pieces.insert(pieces.end(), scenery.decorations.begin(), scenery.decorations.end());
    for (const SceneryPiece& piece : pieces)
        if (piece.depth == depth) setStackEntry(piece.tile, StackLayer::Backdrop, createObject(scenery, piece));
}

void BackgroundMap::addFixture(const Scenery& scenery, int picture, TilePos tile) {
    setStackEntry(tile, StackLayer::Floor, createObject(scenery, {picture, SceneryDepth::Front, tile}));
}
