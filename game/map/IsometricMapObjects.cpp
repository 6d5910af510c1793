// The sprites of the objects in the stacks, the furniture rows written from them, and the teardown of a map.
#include "game/map/CIsometricMap.h"

#include "game/core/ZamSpriteMap.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/world/RoomDataManager.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/CFurnitureUtil.h"
#include "game/map/CTileMng.h"
#include "game/map/MapContext.h"
#include "game/map/RoomGeometry.h"
#include "game/scene/GameScene.h"

#include <algorithm>

namespace {

// Type kFirstOutdoorTask + 1 becomes the first outdoor kind and each following type the next one,
// so FurnitureKind has to list these kinds without gaps in the order of the types.
constexpr tFURNITURE_DATA outdoorSpot(TilePos tile, int type, Facing direction = Facing::DownRight) {
    const int kind = static_cast<int>(FurnitureKind::FirstOutdoorTask) + type - (objecttype::kFirstOutdoorTask + 1);
    return {tile, type, FurnitureKind{kind}, {}, direction};
}

// Where clerks go for errands. The player never places these, but every saved layout ends with them.
constexpr tFURNITURE_DATA kHomeOutdoorSpots[] = {outdoorSpot({22, 19}, 9001),
                                                 outdoorSpot({18, 11}, 9002),
                                                 outdoorSpot({30, 27}, 9003),
                                                 outdoorSpot({7, 32}, 9004),
                                                 outdoorSpot({14, 15}, 9005, Facing::DownLeft),
                                                 outdoorSpot({10, 8}, 9006),
                                                 outdoorSpot({32, 38}, 9007),
                                                 outdoorSpot({2, 44}, 9008)};
// The types run on from the home spots, so these take the kinds that follow directly after.
constexpr tFURNITURE_DATA kWorkOutdoorSpots[] = {outdoorSpot({30, 41}, 9009), outdoorSpot({13, 21}, 9010),
                                                 outdoorSpot({23, 21}, 9011), outdoorSpot({29, 26}, 9012),
                                                 outdoorSpot({18, 12}, 9013), outdoorSpot({9, 32}, 9014)};

// Used by drawFurniture alone; callers that go straight to furnitureCreate choose the order
// themselves.
int zOrderOf(FurnitureKind kind) {
    if (kind == FurnitureKind::Door || kind == FurnitureKind::Wall) return mapz::kWall;
    return kind == FurnitureKind::Window ? mapz::kWindow : mapz::kFurniture;
}

// The front wall is told by its type, so that test comes before the one on the kind. A door adds
// no role bits and is left with its own tag and the floor's.
int roleTag(const Furniture& object) {
    if (object.getType() == objecttype::kFrontWall) return maptag::kFrontWall;
    return object.getKind() == FurnitureKind::Door ? 0 : maptag::kObject;
}

void mirror(Sprite& sprite, const Furniture& object) {
    // Scenery carries its own flip flag; for all other pieces the flip follows from the direction
    // they face.
    if (CFurnitureUtil::isScenery(object.getKind())) {
        sprite.setFlipX(object.getM_flipX());
        return;
    }
    sprite.setFlipX(isMirrored(object.getDirection()));
    if (!sprite.isFlipX()) return;
    // The flip is passed on to each child sprite by hand; children that are not sprites are left
    // alone.
    for (Node* child : sprite.getChildren())
        if (auto* childSprite = dynamic_cast<Sprite*>(child)) childSprite->setFlipX(true);
}

bool isSaved(const Furniture& object) {
    // A lifted wall is only the sample of a covering that is being tried on the room.
    if (object.getKind() == FurnitureKind::Wall && object.m_stackLayer == StackLayer::Lifted) return false;
    // The last test relies on the order of FurnitureKind: a kind declared after LastFunctional is
    // never written to the layout.
    return object.isMainFurniture() && !CFurnitureUtil::isShopEdgeFurniture(&object) &&
           object.getType() != objecttype::kFrontWall && object.getKind() <= FurnitureKind::LastFunctional;
}

// Types above kLast occupy nothing here. A pair also takes the tile up right when it faces
// DownRight, and the tile up left for any other facing: the record's own tile is the front one.
bool covers(const tFURNITURE_DATA& record, TilePos tile) {
    if (record.objType > objecttype::kLast) return false;
    const bool mirrored = record.objDirection != Facing::DownRight;
    const TilePos second = record.tile.neighbour(mirrored ? TileDirection::UpLeft : TileDirection::UpRight);
    return record.tile == tile || (record.objSize.isPair() && second == tile);
}

// Works from the saved layout instead of the stacks on the map, so it gives an answer while
// another map is being shown.
std::vector<TilePos> freeHomeTiles(const cMsgFurnitureData& layout) {
    std::vector<TilePos> free;
    const int lastRoom = ZamGameData::sharedData()->getM_recentOpenRoom(Place::Home);
    for (const RoomData* room : RoomDataManager::getInstance()->getRoomList(lastRoom, Place::Home)) {
        if (room->zone != zone::kHome) continue;
        // A door that the last repair put up is not in the layout until the next save.
        const std::vector<TilePos> doors = doorPlacesOf(*room);
        for (const TilePos tile : tilesOf(*room))
            if (std::ranges::count(doors, tile) == 0 &&
                std::ranges::none_of(layout.records(), [tile](const auto& record) { return covers(record, tile); }))
                free.push_back(tile);
    }
    return free;
}

}  // namespace

void CIsometricMap::furnitureCreate(int id, TilePos tile, int zOrder, int floor) {
    Furniture* object = m_furnitureMng->getFurniture(id);
    if (!object) return;
    // The tile is stored before the sprite is checked, so a piece without a picture still knows
    // where it stands.
    object->setM_tileX(tile.x);
    object->setM_tileY(tile.y);
    ZamSpriteMap* sprite = object->getM_sprite();
    if (!sprite || !sprite->getTexture() || m_furnitureMng->getCFurnitureType(id) < 0) return;

    const Point position = CFurnitureUtil::getScreenPosForFurniture(tile);
    sprite->setAnchorPoint(kAnchorBottom);
    sprite->setPosition(position);
    sprite->setM_tileX(tile.x);
    sprite->setM_tileY(tile.y);
    // This list is what deleteShopFurnitures works through, so a piece outside the shop's tiles
    // and walls is not reached by it.
    if (isShopTileArea(tile) || isRealShopWall(tile)) {
        m_arrayShopFurnitures.emplace_back(sprite);
        if (!CFurnitureUtil::isScenery(object->getKind())) object->placeSignTiles(position);
    }
    // A sprite that already has a parent keeps its parent, depth and tags; a repeated call only
    // moves and mirrors it.
    if (!sprite->getParent()) attachSprite(*object, zOrder, floor);
    mirror(*sprite, *object);
    registerFixture(*object);
}

void CIsometricMap::drawFurniture(int id, TilePos tile, int floor) {
    if (const auto kind = m_furnitureMng->getFurnitureKind(id)) furnitureCreate(id, tile, zOrderOf(*kind), floor);
}

// Back buildings belong to the background's batch node, which is null until that map's sheets have
// been loaded; without a parent the sprite simply stays off the map. Scenery leaves early and
// carries no floor tag.
void CIsometricMap::attachSprite(Furniture& object, int zOrder, int floor) {
    Sprite* sprite = object.getM_sprite();
    const bool isBehindAll = object.getKind() == FurnitureKind::BackBuilding;
    Node* parent = isBehindAll ? m_tileMng->getM_batchNodeBackgroundBack() : getObjectLayer();
    if (!parent) return;
    if (CFurnitureUtil::isScenery(object.getKind())) {
        parent->addChild(sprite, isBehindAll ? mapz::kBackScenery : mapz::kFrontScenery, maptag::kScenery);
        return;
    }
    // kNoTag is a marker and not a set of bits, so it becomes 0 before the tags are combined;
    // otherwise it would leak into the role and floor bits.
    const int ownTag = sprite->getTag() == kNoTag ? 0 : sprite->getTag();
    parent->addChild(sprite, zOrder, ownTag | roleTag(object) | m_getFloorTag(floor));
}

// Runs on each furnitureCreate that gets as far as the sprite, so a redrawn piece reports its id
// again, and of two pieces of one type the later one reports last.
void CIsometricMap::registerFixture(Furniture& object) {
    ZamGameData* player = ZamGameData::sharedData();
    const int id = object.getM_objectID();
    if (object.getType() == objecttype::kRecycleBin) player->set_recycleObjID(id);
    if (object.getType() == objecttype::kBoxWarehouse) player->set_boxWarehouseObjID(id);
    if (object.getType() == objecttype::kPostBox) {
        player->setm_postboxObjID(id);
        m_furnitureMng->showLetterBalloon();
    }
}

bool CIsometricMap::drawShopFurniture() {
    drawStacks(false);
    m_isFurnitureDrawn = true;
    return true;
}

// Skipping also answers true, so the result does not tell whether anything was drawn.
bool CIsometricMap::drawBackgroundFurniture(bool skip) {
    if (!skip) drawStacks(true);
    return true;
}

// Every object matches exactly one value of the flag, so the shop call and the background call
// split the stacks between them with no overlap.
void CIsometricMap::drawStacks(bool scenery) {
    for (const TilePos tile : groundTiles())
        for (const Furniture* object : objectsAt(tile))
            if (CFurnitureUtil::isScenery(object->getKind()) == scenery) drawFurniture(object->getM_objectID(), tile);
}

// Rows come out in tile order, each with the tile of the stack it was found in. The outdoor spots
// are added at the end regardless of the rest: an empty shop still gives 8 rows at home and 6 at
// work.
std::vector<tFURNITURE_DATA> CIsometricMap::SearchAllShopFurniture() const {
    std::vector<tFURNITURE_DATA> rows;
    for (const TilePos tile : groundTiles()) {
        if (!isRealShopTile(tile) && !isRealShopWall(tile)) continue;
        for (const Furniture* object : objectsAt(tile))
            if (isSaved(*object))
                rows.push_back({tile, object->getType(), object->getKind(), object->getSize(), object->getDirection()});
    }
    if (mapcontext::isAtHome())
        std::ranges::copy(kHomeOutdoorSpots, std::back_inserter(rows));
    else
        std::ranges::copy(kWorkOutdoorSpots, std::back_inserter(rows));
    return rows;
}

// The layout gets the box on every success, but the map only when the player's own home is on the
// screen. No game scene or no free tile gives nullopt and changes nothing.
std::optional<tFURNITURE_DATA> CIsometricMap::createBabyFurniture() {
    if (!m_gameScene) return std::nullopt;
    cMsgFurnitureData* layout = m_gameScene->getM_furnitureData(Place::Home);
    const std::vector<TilePos> free = freeHomeTiles(*layout);
    // Also guards the random pick below, which needs at least one tile to choose from.
    if (free.empty()) return std::nullopt;

    const TilePos tile = free[Random::below(static_cast<int>(free.size()))];
    const tFURNITURE_DATA box{tile, objecttype::kBabyBox, FurnitureKind::BabyBox};
    // A friend's home on the screen is not the player's: the box goes only into the player's own layout.
    if (mapcontext::isAtHome() && !mapcontext::isVisiting()) {
        const int id = setNewFurnitureByType(box, Placement::Standing);
        // Calls furnitureCreate directly, so the box gets the depth of a wall and not the one
        // zOrderOf would give its kind.
        furnitureCreate(id, tile, mapz::kWall);
        if (Furniture* object = m_furnitureMng->getFurniture(id)) object->m_isUsable = true;
    }
    layout->addFurnitureData(box);
    return box;
}

// Types above kLast are not loaded and answer 0; the download variant below has no such limit.
int CIsometricMap::loadFurniture(FurnitureKind kind, int type, int imgNum, Footprint size) {
    return type <= objecttype::kLast ? m_furnitureMng->loadFurniture(kind, type, imgNum, size) : 0;
}

int CIsometricMap::loadFurnitureDownloadResource(FurnitureKind kind, int type, int imgNum, Footprint size,
                                                 const ResourceRequest& request) {
    return m_furnitureMng->loadFurnitureDownloadResource(kind, type, imgNum, size, request);
}

// The texture is fetched while the sprite is still attached, because its parent may hold the last
// reference. Callers should not touch the sprite afterwards.
void CIsometricMap::discardSprite(Sprite& sprite) {
    textureCache().remove(sprite.getTexture());
    sprite.removeFromParent();
}

void CIsometricMap::deleteShopFurnitures() {
    for (ZamSpriteMap* sprite : m_arrayShopFurnitures) discardSprite(*sprite);
    m_arrayShopFurnitures.clear();
}

// Only sprites go; the furniture objects stay in their manager.
void CIsometricMap::RemoveSpriteAllTileFurniture(bool reloadTiles) {
    removeAllTileSprites();
    for (const Furniture* object : m_furnitureMng->getM_furnitureObjectIDList())
        if (Sprite* sprite = object->getM_sprite()) discardSprite(*sprite);
    deleteShopFurnitures();
    if (!reloadTiles) return;
    // Has to come before Tileload: tileAdd refuses an index that is already registered and keeps
    // the first picture, so without this the old tiles would survive the reload.
    m_tileMng->clearTiles();
    Tileload();
    // Clearing the catalogue leaves the background sheets in place, so they are dropped
    // separately.
    m_tileMng->removeBatchNodeBackground();
}
