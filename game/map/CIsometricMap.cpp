// Setting the map up, resetting it and loading a background.
#include "game/map/CIsometricMap.h"

#include "game/core/ZamSpriteMap.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/ZamGameData.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/CFurnitureUtil.h"
#include "game/map/CTileMng.h"
#include "game/map/MapContext.h"
#include "game/scene/GameScene.h"

namespace {

constexpr int kMaxFloors = 12;
constexpr int kFirstCityLevel = 16;

constexpr const char* kDefaultTiles[] = {"Furniture8005", "Furniture8010", "Tile20", "Tile21", "Furniture8015"};

// The home's basic wall is here too: a new room is built with it whatever the other rooms wear.
constexpr int kDefaultFurniture[] = {7039, 6001, 6003, 4001, 3000,  3002,  3003,  7001,  6000,  7009,  7003, 6008,
                                     4004, 4005, 4007, 4011, 20003, 20000, 9000,  9001,  9002,  9003,  9004, 9005,
                                     9006, 9007, 9008, 9009, 9010,  30000, 30001, 30002, 30003, 30004, 30005};
constexpr int kTutorialFurniture = 10007;

}  // namespace

int zoneExistingFloor(int zone) {
    constexpr int kFloorOfZone[] = {-1, 0, 0, 1, -2};
    return zone >= 0 && zone < std::ssize(kFloorOfZone) ? kFloorOfZone[zone] : -1;
}

CIsometricMap* CIsometricMap::sharedMap() {
    static auto* const instance = new CIsometricMap;
    return instance;
}

CIsometricMap::CIsometricMap()
    : m_tileMng(CTileMng::sharedMng()),
      m_furnitureMng(CFurnitureMng::sharedMng()),
      m_characterArray(ALLOCATE_FLOORDATA<kCharactersPerTile>(kMapRows, kMapColumns)) {
    MapDataInit();
}

CIsometricMap::~CIsometricMap() = default;

bool CIsometricMap::init(GameScene* scene, int width, int height, float tileWidth, float tileHeight) {
    m_gameScene = scene;
    m_width = width;
    m_height = height;
    return initOnLayer(scene->getLayerMap(), {tileWidth, tileHeight});
}

bool CIsometricMap::initOnLayer(Node* mapLayer, Size tileSize) {
    m_winSize = director().getWinSize();
    m_layerMap = mapLayer;
    m_tileWidth = tileSize.width;
    m_tileHeight = tileSize.height;
    m_characterManager = nullptr;
    m_isFurnitureDrawn = false;

    removeAllTileSprites();
    m_arrayShopFurnitures.clear();
    m_arrayTileData.clear();
    m_dataArrays = {};
    MapDataInit();
    m_tileMng->init();
    m_furnitureMng->init();

    m_selectedFurnitureID = kNoObject;
    m_tileClicked = m_isFurnitureSelected = m_isFurnitureclicked = false;
    m_isFurnitureValidLocation = true;
    m_selectedTile = m_firstFurnitureTile = {};
    m_firstFurnitureDirection = Facing::DownRight;
    initBasicUsershop();
    return true;
}

void CIsometricMap::MapDataInit() {
    logLine(">> MapDataInit()");
    m_focusedFloor = kGroundFloor;
    m_floorCount = 0;
    for (FloorLayer<int>* layer : {&m_tileArray, &m_roomArray, &m_accessArray, &m_doorArray}) layer->clear();
    m_wallArray.clear();
    m_wallFacingArray.clear();
    m_objectStacks.clear();
    m_characterArray.clear();
    appendFloor(kMapRows, kMapColumns);
    createFloor();
}

void CIsometricMap::createFloor() {
    if (m_floorCount < kMaxFloors) appendFloor(kUpperFloorRows, kUpperFloorColumns);
}

void CIsometricMap::appendFloor(int rows, int columns) {
    constexpr std::size_t kSlots = std::size(kWallSides);
    m_tileArray.push_back(ALLOCATE_FLOOR(rows, columns, tilekind::kNone));
    m_objectStacks.push_back(ALLOCATE_FLOORDATA<kStackDepth>(rows, columns, kNoObject));
    m_roomArray.push_back(ALLOCATE_FLOOR(rows, columns, kNoRoom));
    m_accessArray.push_back(ALLOCATE_FLOOR(rows, columns));
    m_doorArray.push_back(ALLOCATE_FLOOR(rows, columns, kNoRoom));
    m_wallArray.push_back(ALLOCATE_FLOORDATA<kSlots>(rows, columns, kNoRoom));
    m_wallFacingArray.push_back(ALLOCATE_FLOORDATA<kSlots>(rows, columns, kNoRoom));
    ++m_floorCount;
}

void CIsometricMap::MapDataLoad(Place mapType) {
    m_tileMng->initBatchNodeBackground(mapType);
    const std::pair<SpriteBatch*, int> sheets[] = {{m_tileMng->getM_batchNodeBackgroundTile(), mapz::kGround},
                                                   {m_tileMng->getM_batchNodeBackgroundBack(), mapz::kBackScenery},
                                                   {m_tileMng->getM_batchNodeBackgroundFront(), mapz::kFrontScenery}};
    for (const auto& [node, zOrder] : sheets)
        if (node && !node->getParent() && m_layerMap) m_layerMap->addChild(node, zOrder);
    mapTileload(mapType);
    createBackgroundObjects(mapType);
    drawBackgroundFurniture(false);
}

void CIsometricMap::MapDataLoadForVisitFriend(Place mapType) {
    if (mapType == Place::Home) setBgTilesHome();
    if (mapType == Place::Salon) setBgTilesWork();
}

void CIsometricMap::createBackgroundObjects(Place mapType) {
    MapDataLoadForVisitFriend(mapType);
    if (mapType == Place::Home) setBgBuildingsHome();
    if (mapType == Place::Salon) setBgBuildingsWork();
}

void CIsometricMap::setBasicTileAndWallByWhere() {
    if (mapcontext::isAtHome()) initBasicUsershop();
    if (mapcontext::shownPlace() == Place::Salon) {
        m_basicTileKind = tilekind::kSalonFloor;
        m_basicWallType = objecttype::kSalonWall;
    }
}

void CIsometricMap::initBasicUsershop() {
    m_basicTileKind = tilekind::kHomeFloor;
    m_basicWallType = objecttype::kHomeWall;
}

void CIsometricMap::checkCityType(int level) {
    const Place city = level < kFirstCityLevel ? Place::Home : mapcontext::shownPlace();
    ZamGameData::sharedData()->m_cityLevel = static_cast<int>(city);
}

void CIsometricMap::initDataStruct() {
    logLine("%s start", __PRETTY_FUNCTION__);
    m_dataArrays = {};
    logLine("%s end", __PRETTY_FUNCTION__);
}

void CIsometricMap::defaultResourceDownload() {
    const auto fetch = [](const char* folder, const std::string& name) {
        ZamUtility::isExistResourceFile(folder, name + ".png", true);
    };
    for (const char* name : kDefaultTiles) fetch("/Tile", name);
    for (const int picture : kDefaultFurniture) fetch("/Furniture", CFurnitureUtil::pictureName(picture));
    for (const char* suffix : {"", "M"}) fetch("/Furniture", CFurnitureUtil::pictureName(kTutorialFurniture, suffix));
}

CFurnitureMng* CIsometricMap::getM_furnitureMng() const { return m_furnitureMng; }

Node* CIsometricMap::getObjectLayer() const { return m_gameScene ? m_gameScene->getObjectLayer() : nullptr; }
