// Floor tiles: their kinds, their pictures and their sprites.
#include "game/map/CIsometricMap.h"

#include "game/core/ZamSpriteMap.h"
#include "game/core/ZamUtility.h"
#include "game/data/world/RoomDataManager.h"
#include "game/furniture/CFurnitureUtil.h"
#include "game/map/CTileMng.h"
#include "game/map/Scenery.h"

#include <algorithm>

namespace {

// The rise per storey on the screen: floor 1 is drawn 160 above the ground floor, floor 2 320
// above it.
constexpr float kFloorHeight = 160;
// Lets the map scroll up to the top of the backdrop's first band.
constexpr float kTopLeftTileRaise = 34;
// Columns and rows count from 0, hence the last tile is one less than each size.
constexpr TilePos kBottomRightTile{kMapColumns - 1, kMapRows - 1};

std::string groundPictureName(int kind) { return format("Tile%d", kind); }

TilePos tileOf(const ZamSpriteMap& sprite) {
    return {static_cast<int>(sprite.getM_tileX()), static_cast<int>(sprite.getM_tileY())};
}

// Returns the sprite created earliest among those on the tile, as new sprites are added at the
// end, or null if there is none.
ZamSpriteMap* firstSpriteOn(const CIsometricMap::SpriteList& sprites, TilePos tile) {
    const auto found = std::ranges::find_if(sprites, [tile](const auto& sprite) { return tileOf(*sprite) == tile; });
    return found == sprites.end() ? nullptr : found->get();
}

ZONE_NUM zoneOf(int room) { return RoomDataManager::getInstance()->getZoneByRoom(room); }

// The grounds for life goods keep the scenery's tiles.
bool hasFloor(ZONE_NUM zone) { return zone >= zone::kHome && zone <= zone::kSalon; }

}  // namespace

// Prepares the loaded tile records and then applies them. A record is dropped only if it lies
// outside the rooms and also has no floor kind; either one alone is enough to keep it.
void CIsometricMap::ShopTileSetting() {
    logLine("CIsometricMap::ShopTileSetting()Tile count : %d", static_cast<int>(m_arrayTileData.size()));
    std::erase_if(m_arrayTileData, [this](const ZamTileData& record) {
        return !isRealShopTile(record.tile) && !isFloorKind(record.type);
    });
    // This logs the kinds in the map before the records are written into it.
    for (const ZamTileData& record : m_arrayTileData)
        logLine(">> m_tileArray[%d][%d] = %d", record.tile.y, record.tile.x, getTileArrayElement(record.tile));
    FriendShopTileSetting();
}

// Writes the records into the floors' tile maps, skipping unknown floor numbers. The list is
// emptied afterwards, so a second call without new records changes nothing.
void CIsometricMap::FriendShopTileSetting() {
    for (const ZamTileData& record : m_arrayTileData)
        if (hasFloorNumber(record.floor)) m_tileArray[record.floor].set(record.tile, record.type);
    m_arrayTileData.clear();
}

// Gives a floor to room tiles that lack one: the garden floor in the garden, the basic kind
// elsewhere. Zones that hasFloor refuses stay as they are.
void CIsometricMap::patchShopTile() {
    for (const TilePos tile : groundTiles()) {
        if (!isRealShopTile(tile) || isFloorKind(getTileArrayElement(tile))) continue;
        const ZONE_NUM zone = zoneOf(getRoomByTilePos(tile));
        if (hasFloor(zone)) setNewTile(tile, zone == zone::kGarden ? tilekind::kGardenFloor : m_basicTileKind);
    }
}

int CIsometricMap::getAllShopTileNum() const {
    return static_cast<int>(
        std::ranges::count_if(groundTiles(), [this](TilePos tile) { return isCanMoveFurnitureAtTile(tile); }));
}

// Lists the ground floor's room tiles, but also changes the map: a tile without a floor kind gets
// the basic one first.
std::vector<tTILE_INFO> CIsometricMap::SerchAllShopTile() {
    std::vector<tTILE_INFO> rows;
    for (const TilePos tile : groundTiles()) {
        if (!isRealShopTile(tile) || !hasFloor(zoneOf(getRoomByTilePos(tile)))) continue;
        if (!isFloorKind(getTileArrayElement(tile))) setNewTile(tile, m_basicTileKind);
        // The kind is read again here so that the row shows a floor that was just laid.
        rows.push_back({tile, kGroundFloor, getTileArrayElement(tile)});
    }
    return rows;
}

void CIsometricMap::Tileload() {
    logLine(">> Tileload()");
    for (const int kind : {tilekind::kHomeFloor, tilekind::kSalonFloor, tilekind::kGardenFloor}) loadTile(kind);
    for (const int kind : {tilekind::kBlockedSign, tilekind::kFreeSign})
        m_tileMng->tileAdd(kind, groundPictureName(kind), TilePicture::OwnFile);
}

// Registers the ground pictures for home or salon; for other places nothing is loaded.
void CIsometricMap::mapTileload(Place mapType) {
    logLine("CIsometricMap::mapTileload(%d) start", mapType);
    if (mapType == Place::Home || mapType == Place::Salon) {
        const Scenery& scenery = mapType == Place::Home ? kHomeScenery : kWorkScenery;
        // Both ends of the range are included.
        for (int kind = scenery.firstGroundPicture; kind <= scenery.lastGroundPicture; ++kind)
            m_tileMng->tileAdd(kind, groundPictureName(kind), TilePicture::SheetFrame);
        // An alias lets one kind borrow another's picture: kind 70 with picture 12 would load
        // "Tile12".
        for (const GroundAlias& alias : scenery.aliases)
            m_tileMng->tileAdd(alias.kind, groundPictureName(alias.picture), TilePicture::SheetFrame);
    }
    logLine("CIsometricMap::mapTileload() end");
}

void CIsometricMap::loadTile(int kind) {
    m_tileMng->tileAdd(kind, CFurnitureUtil::pictureName(kind), TilePicture::OwnFile);
}

// Turns the answer of isExistResourceFile round, so true means that the file is not there yet.
bool CIsometricMap::loadTileResourceDownload(int kind, const ResourceRequest& request) {
    return !ZamUtility::isExistResourceFile("/Tile", format("Furniture%d.png", kind), request.silent, request.target,
                                            request.arrived);
}

// Draws one tile and enters its sprite in the lists that the other tile methods search. It does
// not look for a sprite already there, so drawing a tile twice leaves two sprites until they are
// deleted.
void CIsometricMap::TileCreate(int kind, TilePos tile, int floor) {
    if (kind <= tilekind::kNone || m_tileMng->isDummyTile(kind)) return;
    const Sprite* picture = m_tileMng->getTileBitmap(kind);
    if (!picture) {
        logLine(" tempSprite Null Typd : %d", kind);
        return;
    }
    // Frames from the shared sheet go under the batch node, pictures with their own file straight
    // into the map layer. Only the latter get a floor tag, by which setFocusedFloor tells the
    // storeys apart.
    const bool isOnSheet = m_tileMng->getTileKind(kind) == TilePicture::SheetFrame;
    Node* parent = isOnSheet ? m_tileMng->getM_batchNodeBackgroundTile() : getMapLayer();
    if (!parent) return;

    const Ref<ZamSpriteMap> sprite = makeRef<ZamSpriteMap>(nullptr);
    sprite->setTexture(picture->getTexture());
    sprite->setTextureRect(picture->getTextureRect());
    sprite->setPosition(CFurnitureUtil::getScreenPos(tile) + Point{0, floor * kFloorHeight});
    sprite->setM_tileX(tile.x);
    sprite->setM_tileY(tile.y);
    sprite->setM_floor(floor);
    parent->addChild(sprite, mapz::kGround, isOnSheet ? 0 : m_getFloorTag(floor));
    m_arrayTiles.push_back(sprite);
    // Only the first sprite on a tile enters this index. As drawAllTile starts at the ground
    // floor, the ground sprite normally takes the entry. Tiles outside the index are skipped.
    if (ZamSpriteMap** first = m_firstTileSprites.find(tile); first && !*first) *first = sprite.get();
    if (isShopTileArea(tile)) m_arrayShopTiles.push_back(sprite);

    // The raise is applied to the sprite itself, so getTilePoint reports the raised position for
    // this tile.
    if (tile == TilePos{}) {
        sprite->setPositionY(sprite->getPosition().y + kTopLeftTileRaise);
        m_topLeftTile = sprite.get();
    }
    if (tile == kBottomRightTile) m_bottomRightTile = sprite.get();
}

// Removes at most one sprite per call and returns false if that floor has none on the tile.
bool CIsometricMap::TileDelete(TilePos tile, int floor) {
    const auto found = std::ranges::find_if(m_arrayTiles, [&](const auto& sprite) {
        return tileOf(*sprite) == tile && static_cast<int>(sprite->getM_floor()) == floor;
    });
    if (found == m_arrayTiles.end()) return false;
    // This reference keeps the sprite alive while the lists let go of it; it is still compared
    // with the index below.
    const Ref<ZamSpriteMap> sprite = *found;
    discardSprite(*sprite);
    std::erase(m_arrayShopTiles, sprite.get());
    m_arrayTiles.erase(found);
    // Must follow the erase above, or the search would find the deleted sprite again. Another
    // floor's sprite on the tile takes over the entry, or null if none is left.
    if (ZamSpriteMap** first = m_firstTileSprites.find(tile); first && *first == sprite.get())
        *first = firstSpriteOn(m_arrayTiles, tile);
    return true;
}

// Adds sprites without clearing old ones, so a full redraw needs removeAllTileSprites first.
void CIsometricMap::drawAllTile() {
    for (int floor = kGroundFloor; floor < m_floorCount; ++floor)
        for (const TilePos tile : m_tileArray[floor].tiles()) TileCreate(m_tileArray[floor][tile], tile, floor);
}

void CIsometricMap::drawRoomTile(int room) {
    // Without this check, all tiles outside the rooms would match and be drawn.
    if (room == kNoRoom) return;
    for (int floor = kGroundFloor; floor < m_floorCount; ++floor)
        for (const TilePos tile : m_tileArray[floor].tiles())
            if (getRoomByTilePos(tile) == room) TileCreate(m_tileArray[floor][tile], tile, floor);
}

void CIsometricMap::reloadShopTiles(int floor) {
    for (ZamSpriteMap* sprite : m_arrayShopTiles) {
        const TilePos tile = tileOf(*sprite);
        // Sprites under the batch node are left alone; only those directly in the map layer swap
        // their picture.
        if (!isShopTileArea(tile, floor) || sprite->getParent() != getMapLayer()) continue;
        // A kind without a loaded picture keeps the old one on the screen.
        if (const Sprite* picture = m_tileMng->getTileBitmap(m_tileArray[floor][tile]))
            sprite->initWithTexture(picture->getTexture());
    }
}

void CIsometricMap::setRoomTile(int room, int kind) {
    if (room == kNoRoom) return;
    for (const TilePos tile : groundTiles())
        if (getRoomByTilePos(tile) == room) setNewTile(tile, kind);
    // Runs once, after all kinds are set, because it takes the new pictures from the tile map.
    reloadShopTiles(kGroundFloor);
}

void CIsometricMap::removeAllTileSprites() {
    for (ZamSpriteMap* sprite : m_arrayTiles) discardSprite(*sprite);
    m_arrayTiles.clear();
    m_firstTileSprites.clear();
    m_arrayShopTiles.clear();
}

// Tiles covered by the index are looked up directly; others need a search through the whole list.
ZamSpriteMap* CIsometricMap::getTileSprite(TilePos tile) const {
    return m_firstTileSprites.contains(tile) ? m_firstTileSprites[tile] : firstSpriteOn(m_arrayTiles, tile);
}

ZamSpriteMap* CIsometricMap::getShopTileZamSpriteMap(TilePos tile) const {
    return firstSpriteOn(m_arrayShopTiles, tile);
}

// A tile without a sprite gives the default point, which a caller can't tell from a sprite placed
// there.
Point CIsometricMap::getTilePoint(TilePos tile) const {
    const Sprite* sprite = getTileSprite(tile);
    return sprite ? sprite->getPosition() : Point{};
}

// Compares the whole tag and looks at direct children only, while focusChildren tests single bits
// of it.
void CIsometricMap::setVisibleByTag(Node* layer, int tag, bool visible) {
    for (Node* child : layer->getChildren())
        if (child->getTag() == tag) child->setVisible(visible);
}
