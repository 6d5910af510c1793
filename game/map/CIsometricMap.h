// The room map the player looks at, the home or the salon: its grid layers and the sprites drawn from them.
#pragma once

#include "game/core/Engine.h"
#include "game/core/ResourceRequest.h"
#include "game/data/player/Place.h"
#include "game/map/BackgroundMap.h"
#include "game/map/LayoutRecords.h"

#include <optional>
#include <vector>

class CFurnitureMng;
class CTileMng;
class Furniture;
class GameScene;
class GCharacterManager;
class ZamSpriteMap;
struct RoomData;

// The floor a zone lies on; negative for a zone that has none.
int zoneExistingFloor(int zone);

// Where a new object goes in the stacks.
enum class Placement {
    Loose,     // by its kind; a wall only takes the place of another wall
    Standing,  // by its kind, walls included
    Lifted     // into the layer of the object being moved
};

class CIsometricMap : public BackgroundMap {
public:
    using SpriteList = std::vector<Ref<ZamSpriteMap>>;

    // Opacity of an object while it is being moved.
    static constexpr int kLiftedOpacity = 192;

    static CIsometricMap* sharedMap();
    ~CIsometricMap() override;

    // ---- Set-up and loading

    bool init(GameScene* scene, int width, int height, float tileWidth, float tileHeight);
    bool initOnLayer(Node* mapLayer, Size tileSize);
    void SetScreenPosWithPosX(float x, float y) { m_screenStartPos = {-x, -y}; }
    // Resets every layer to two empty floors.
    void MapDataInit();
    void createFloor();
    void MapDataLoad(Place mapType);
    void MapDataLoadForVisitFriend(Place mapType);
    void createBackgroundObjects(Place mapType);
    void setBasicTileAndWallByWhere();
    void initBasicUsershop();
    void checkCityType(int level);
    void initDataStruct();
    void defaultResourceDownload();

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    int getFloorCount() const { return m_floorCount; }
    int getFocusedFloor() const { return m_focusedFloor; }
    int getBasicTileKind() const { return m_basicTileKind; }
    int getBasicWallType() const { return m_basicWallType; }
    static int basicDoorType();
    Size getTileSize() const { return {m_tileWidth, m_tileHeight}; }
    Point getScreenStartPos() const { return m_screenStartPos; }
    Size getWinSize() const { return m_winSize; }
    CFurnitureMng* getM_furnitureMng() const;
    // The layers of the scene that hold the floor tiles, and the furniture and people; null once the scene is gone.
    Node* getMapLayer() const { return m_layerMap.get(); }
    Node* getObjectLayer() const;

    // ---- Coordinates, scrolling and visibility

    // The tile under a point of the map layer; it may lie off the grid.
    TilePos getTilePosFromMapPos(Point mapPos) const;
    // The point of the map layer under a screen point, in whole points.
    Point getMapPosFromScrPos(Point screenPos) const;
    TilePos getTilePosFromScrPos(Point screenPos) const { return getTilePosFromMapPos(getMapPosFromScrPos(screenPos)); }
    // Where the sprite of a character stands on that tile, in whole points.
    Point getNextMapPosFromTilePos(TilePos tile) const;
    Point getScrPosFromMapPos(Point mapPos) const;
    Point GetRealPositionWithMapObject(const Node* sprite) const;
    Point GetRealPositionWithCharacter(const Node* sprite) const;
    bool isSpriteInVisibleArea(const Node* sprite) const;
    bool isSpriteInVisibleAreaCharac(const Node* sprite) const;
    bool isCharacterInVisibleArea(Point position) const;  // as the test above, of a character standing there
    void setIsometricMapVisiblility();
    // How far a scroll would carry the map past the screen's edges.
    Point estimateMapOvershoot(Point delta) const;
    // The scroll with each axis cancelled that would open a gap.
    Point GetModifiedPointWithMovedPoint(Point delta) const;
    void SetMapLayerPositionByScale();
    // Steps down-right (up-left when negative), then down-left, skipping steps that would leave the grid.
    TilePos getMapPosAddXY(TilePos tile, int downRight, int downLeft) const;
    // A free room tile if 600 tries find one, else the last tile tried.
    TilePos getRandomShopTilePosForCharac() const;
    static int m_getFloorTag(int floor);

    // ---- Floor tiles

    void setPendingTiles(std::vector<ZamTileData> records) { m_arrayTileData = std::move(records); }
    // The basic floor of the map shown, or one from the shop.
    bool isFloorKind(int kind) const { return kind == m_basicTileKind || kind >= tilekind::kFirstBought; }
    void ShopTileSetting();
    void FriendShopTileSetting();
    void patchShopTile();
    int getTileArrayElement(TilePos tile) const { return m_tileArray[kGroundFloor][tile]; }
    int getAllShopTileNum() const;
    void Tileload();
    void mapTileload(Place mapType);
    void loadTile(int kind);
    // True when the picture is missing and its download was queued.
    bool loadTileResourceDownload(int kind, const ResourceRequest& request);
    void TileCreate(int kind, TilePos tile, int floor);
    bool TileDelete(TilePos tile, int floor);
    void drawAllTile();
    void drawRoomTile(int room);
    void reloadShopTiles(int floor);
    // Takes every tile sprite off the map and forgets it.
    void removeAllTileSprites();
    ZamSpriteMap* getTileSprite(TilePos tile) const;
    ZamSpriteMap* getShopTileZamSpriteMap(TilePos tile) const;
    Point getTilePoint(TilePos tile) const;
    const SpriteList& getM_arrayTiles() const { return m_arrayTiles; }
    const SpriteList& getM_arrayShopTiles() const { return m_arrayShopTiles; }
    void setVisibleByTag(Node* layer, int tag, bool visible);
    void setTileInvisible(Sprite*) {}

    // ---- Rooms, walls and doors

    // Marks the tiles, walls and door places of every room opened so far.
    void setCheckTile();
    int getRoomByTilePos(TilePos tile) const { return m_roomArray[kGroundFloor][tile]; }
    int getRoomTileCnt(int room) const;
    int getRoomWallCnt(int room) const;
    // The type of the room's wall covering, or -1.
    int getRoomWall(int room) const;
    void setRoomWall(int room, int wallType);
    bool isRealShopWall(TilePos tile) const { return getWallDirection(tile) != WallDirection::None; }
    bool isWallTile(TilePos tile) const;
    WallDirection getWallDirection(TilePos tile) const;
    bool ownsWall(TilePos tile, WallSide side) const { return wallOwner(tile, side) != kNoRoom; }

    std::vector<int> getDoorsObjectID() const;
    int getDoorObjectIdForAI() const;
    // The tile outside the door that guests use.
    std::optional<TilePos> getDoorOpenPosition() const;
    int getDoorOpenPosX() const;
    int getDoorOpenPosY() const;
    std::optional<TilePos> getDoorPosByRoom(int roomA, int roomB) const;
    int getDoorCount() const;
    bool getIsDoor(TilePos tile) const;
    void aniStart(int doorId);
    void doorAniStart(int doorId) { aniStart(doorId); }
    void doorAniStart() { aniStart(getDoorObjectIdForAI()); }
    void doorActionCheck(TilePos wallTile);

    // ---- Object stacks

    int getElementFurnitureArray(TilePos tile, StackLayer layer) const;
    int getFurnitureObjectID(TilePos tile, StackLayer layer) const { return getElementFurnitureArray(tile, layer); }
    bool isOccupied(TilePos tile, StackLayer layer) const { return getElementFurnitureArray(tile, layer) != kNoObject; }
    const ObjectStack& getStack(TilePos tile) const { return m_objectStacks[kGroundFloor][tile]; }
    void setFurnitureArray(TilePos tile, StackLayer layer, int id) { setStackEntry(tile, layer, id); }
    int getLengthFurnitureArray(TilePos tile) const;
    int getLastElementFurnitureArray(TilePos tile) const;
    void pushFurnitureArray(TilePos tile, int id);
    int popFurnitureArray(TilePos tile);
    bool insertFurnitureArray(TilePos tile, int id, StackLayer layer);
    int spliceFurnitureArray(TilePos tile, StackLayer layer);
    void removeFurnitureArray(TilePos tile, int id);
    // Moves an object, with all its parts, into another layer.
    void changeDepthFurnitureArray(TilePos tile, int id, StackLayer layer);
    int getFurnitureType(int id) const;
    Footprint getFurnitureSize(int id) const;

    // ---- Placing and removing objects

    // Creates an object with all its parts and answers the id of the main one; kNoObject when it cannot stand there.
    int setNewFurnitureByType(const tFURNITURE_DATA& piece, Placement placement);
    bool setNewFurniture(TilePos tile, int id, Facing direction, Placement placement);
    bool setNewFurnitureDoor(TilePos tile, int id, Facing direction);
    bool setNewFurnitureWindow(TilePos tile, int id, Facing direction);
    bool setNewFurnitureWall(TilePos tile, int id, Facing direction, FurnitureKind kind, Placement placement);
    bool setNewFurnitureEtc(TilePos tile, int id);
    // A loaded layout takes two passes: walls first, so that doors and windows find them.
    void furnitureSettingFirst(const tFURNITURE_DATA& piece);
    void furnitureSettingSecond(const tFURNITURE_DATA& piece);
    void removeFurnitureSpriteFromMap(Sprite* sprite);
    // Takes one object off its tile and the screen, and out of the furniture manager.
    void removeFurnitureProcessing(Furniture* object);
    // The same with all its parts.
    void removeFurnitureByObjectID(int id);
    void removeBgBuildingAll();

    // ---- Object sprites, repair and teardown

    // Puts the sprite of an object on its tile.
    void furnitureCreate(int id, TilePos tile, int zOrder, int floor = kGroundFloor);
    // The same at the z order of its kind.
    void drawFurniture(int id, TilePos tile, int floor = kGroundFloor);
    bool drawShopFurniture();
    bool drawBackgroundFurniture(bool skip);
    // Gives every wall slot a wall and every door place a door.
    void PatchShopFurniture(bool draw);
    // Puts a baby box on a free tile of the home and answers its row; none when the home is full.
    std::optional<tFURNITURE_DATA> createBabyFurniture();
    int loadFurniture(FurnitureKind kind, int type, int imgNum, Footprint size);
    // The number of picture files that are not ready yet.
    int loadFurnitureDownloadResource(FurnitureKind kind, int type, int imgNum, Footprint size,
                                      const ResourceRequest& request);
    void deleteShopFurnitures();
    void RemoveSpriteAllTileFurniture(bool reloadTiles);

    // ---- Layout rows

    std::vector<tFURNITURE_DATA> SearchAllShopFurniture() const;
    // Also turns any scenery or sign tile left inside a room into the basic floor.
    std::vector<tTILE_INFO> SerchAllShopTile();

    // ---- Walking and shop tests

    // A piece of furniture is walkable only for the character that works at it.
    bool isWalkable(TilePos tile, int characterIndex) const;
    bool isCarWalkable(TilePos) const { return true; }
    // Remembers a target that could not be reached until initAccessableTile().
    bool checkAccessableTile(TilePos start, TilePos target);
    void initAccessableTile() { m_accessArray[kGroundFloor].clear(); }
    bool isRealShopTile(TilePos tile, int floor = kGroundFloor) const;
    bool isRealShopTile2(TilePos tile) const { return isRealShopTile(tile) && isFurnitureEmptyArea(tile); }
    bool isFurnitureEmptyArea(TilePos tile) const { return getLengthFurnitureArray(tile) == 0; }
    bool isShopTileArea(TilePos tile, int floor = kGroundFloor) const;
    bool isShopArea(TilePos tile) const;
    bool isCharacterInShop(TilePos tile) const { return isRealShopTile(tile) || isRealShopWall(tile); }
    std::vector<Furniture*> searchAllShopDecoFurniture() const;
    std::vector<int> searchAllShopDecoFurnitureObjectNum() const;
    int getAllHangerType(std::vector<int>& types) const;

    // ---- Characters

    void setCharacterManager(GCharacterManager* manager) { m_characterManager = manager; }
    bool isCharacterExist(TilePos tile) const;
    void setCharacterObjectIDFromTile(int characterIndex, TilePos tile);
    void pushCharacterArray(TilePos tile, int characterIndex);
    int getLengthCharacterArray(TilePos tile) const;
    int popCharacterArray(TilePos tile);
    int spliceCharacterArray(TilePos tile, int slot);
    int shiftCharacterArray(TilePos tile) { return spliceCharacterArray(tile, 0); }
    int deleteCharacterInfo(TilePos tile, int characterIndex);

    // ---- Wall display

    void setShopFrontWall(int zone);
    void delShopFrontWall();
    // Rebuilds the wall tops and the floor's rim; the walls of `room` are shown, or with kNoRoom the option decides.
    void setShopEdge(int room);
    void delShopEdge();
    void setWallOpacity(int floor, int room);
    // Both of the above for the focused floor.
    void showWallsOf(int room);
    void setFocusedFloor(int floor);
    void setRoomUnlockSign();

    // ---- Selection, for decoration mode

    void setSelectFurniture(int id);
    void setSelectedFurnitureOpacity(int alpha);
    void setSelectedFurnitureDirection();
    void resetSelectedFurnitureDirection(int id);
    bool isCanMoveFurnitureAtTile(TilePos tile) const;
    bool isRotatableTile(TilePos tile) const;
    bool isChangeMousePos(TilePos tile) const;
    bool isFurnitureMoved() const;
    int getMainFurniture(int id) const;
    void setPreTileKind(TilePos tile) { m_preTileKind = getTileArrayElement(tile); }
    int getPreTileKind() const { return m_preTileKind; }
    void setNewTile(TilePos tile, int kind) { m_tileArray[kGroundFloor].set(tile, kind); }
    void setRoomTile(int room, int kind);

    int getM_selectedFurnitureID() const { return m_selectedFurnitureID; }
    void setM_selectedFurnitureID(int id) { m_selectedFurnitureID = id; }
    bool getM_isFurnitureSelected() const { return m_isFurnitureSelected; }
    void setM_isFurnitureSelected(bool selected) { m_isFurnitureSelected = selected; }
    bool getM_isFurnitureclicked() const { return m_isFurnitureclicked; }
    void setM_isFurnitureclicked(bool clicked) { m_isFurnitureclicked = clicked; }
    bool getM_isFurnitureValidLocation() const { return m_isFurnitureValidLocation; }
    void setM_isFurnitureValidLocation(bool valid) { m_isFurnitureValidLocation = valid; }
    bool getM_tileClicked() const { return m_tileClicked; }
    void setM_tileClicked(bool clicked) { m_tileClicked = clicked; }
    int getM_selectedFurnitureKey() const { return m_selectedFurnitureKey; }
    void setM_selectedFurnitureKey(int key) { m_selectedFurnitureKey = key; }
    int getM_firstFurnitureTileX() const { return m_firstFurnitureTile.x; }
    void setM_firstFurnitureTileX(int x) { m_firstFurnitureTile.x = x; }
    int getM_firstFurnitureTileY() const { return m_firstFurnitureTile.y; }
    void setM_firstFurnitureTileY(int y) { m_firstFurnitureTile.y = y; }

    // Where the selection stood when it was picked up; tile (0, 0) when nothing is remembered.
    TilePos m_firstFurnitureTile;
    Facing m_firstFurnitureDirection = Facing::DownRight;
    // The room decoration mode is working on, and what it wore before a floor or a wall was tried on it.
    int m_decoRoom = kNoRoom;
    // The numbers of the mannequins that dressing has aimed at, in decimal; nothing aims at one yet.
    std::vector<std::string> m_mannequinTargets;
    int m_decoRoomTileKind = tilekind::kNone;
    int m_decoRoomWallType = kNoObject;
    // Door places that the last repair found without a door.
    int m_doorPatchCount = 0;
    // The scene sorts the map's sprites by depth only while this is set.
    bool m_isFurnitureDrawn = false;

private:
    static constexpr int kCharactersPerTile = 7;
    static constexpr int kDataArrayCount = 5;
    using WallSlots = std::array<int, std::size(kWallSides)>;
    using CharacterSlots = std::array<int, kCharactersPerTile>;

    struct WallSlot {
        TilePos tile;
        WallSide side;
    };

    CIsometricMap();

    void appendFloor(int rows, int columns);
    bool hasFloorNumber(int floor) const { return floor >= kGroundFloor && floor < m_floorCount; }
    std::vector<TilePos> groundTiles() const { return m_roomArray[kGroundFloor].tiles(); }
    Furniture* objectAt(TilePos tile, StackLayer layer) const;
    std::vector<Furniture*> objectsAt(TilePos tile) const;

    int wallOwner(TilePos tile, WallSide side, int floor = kGroundFloor) const;
    bool isOuterWall(TilePos tile, WallSide side) const;
    std::vector<WallSlot> wallSlotsOf(int room) const;
    Furniture* doorAt(TilePos tile) const;
    void markRoom(const RoomData& room);
    void markWallFacing(const RoomData& room);
    int addWall(TilePos tile, WallSide side, int type);
    void patchRoomTile(TilePos tile, bool draw);

    int createParts(const tFURNITURE_DATA& piece);
    void drawStacks(bool scenery);
    static void discardSprite(Sprite& sprite);
    void attachSprite(Furniture& object, int zOrder, int floor);
    void registerFixture(Furniture& object);
    bool isWalkableThrough(const Furniture& object, int characterIndex) const;

    void addTrim(int type, FurnitureKind kind, TilePos tile, Facing direction, StackLayer layer, int zOrder);
    void removeTrim(bool (*isTrim)(const Furniture*));
    void addWallTop(TilePos tile, WallSide side, int shownRoom);
    bool isDecorationOpen() const;
    bool isWallShown(TilePos tile, WallSide side, int shownRoom) const;
    int wallOpacity(TilePos tile, WallSide side, int floor, int shownRoom) const;
    void addLockSigns(const std::vector<int>& rooms, const char* framePattern);

    Size m_winSize;
    Weak<GameScene> m_gameScene;
    Weak<Node> m_layerMap;
    Point m_screenStartPos;
    int m_width = kMapColumns;
    int m_height = kMapRows;
    int m_floorCount = 0;
    float m_tileWidth = 0;
    float m_tileHeight = 0;
    int m_focusedFloor = kGroundFloor;
    CTileMng* m_tileMng;
    CFurnitureMng* m_furnitureMng;
    GCharacterManager* m_characterManager = nullptr;

    FloorLayer<int> m_roomArray;
    FloorLayer<int> m_accessArray;
    FloorLayer<int> m_doorArray;
    FloorLayer<WallSlots> m_wallArray;
    FloorLayer<WallSlots> m_wallFacingArray;
    FloorGrid<CharacterSlots> m_characterArray;

    SpriteList m_arrayTiles;
    // The first of m_arrayTiles on each tile of the map, as every walker asks for the tile it steps onto.
    FloorGrid<ZamSpriteMap*> m_firstTileSprites{kMapRows, kMapColumns, nullptr};
    SpriteList m_arrayShopTiles;
    SpriteList m_arrayShopFurnitures;
    std::vector<ZamTileData> m_arrayTileData;
    std::array<std::vector<int>, kDataArrayCount> m_dataArrays;
    // The corner tiles, from which the scroll limits are taken.
    Weak<Node> m_topLeftTile;
    Weak<Node> m_bottomRightTile;

    TilePos m_selectedTile;
    int m_selectedFurnitureID = kNoObject;
    int m_selectedFurnitureKey = 0;
    int m_preTileKind = tilekind::kNone;
    bool m_tileClicked = false;
    bool m_isFurnitureSelected = false;
    bool m_isFurnitureclicked = false;
    bool m_isFurnitureValidLocation = true;

    int m_basicTileKind = tilekind::kHomeFloor;
    int m_basicWallType = objecttype::kHomeWall;
};
