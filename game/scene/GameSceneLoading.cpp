// The layouts of the three maps, clearing the map shown and building the next one.
#include "game/app/patch/cPatchManager.h"
#include "game/character/behaviour/AStar.h"
#include "game/character/effect/EffectManager.h"
#include "game/character/icon/CIconCheerUp.h"
#include "game/character/icon/CIconCollecting.h"
#include "game/character/icon/CIconFurnitureStand.h"
#include "game/core/ZamSpriteMap.h"
#include "game/data/family/BabyManager.h"
#include "game/data/level/LevelRewardManager.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/staff/AlbaManager.h"
#include "game/data/staff/WorkInven.h"
#include "game/data/world/RoomDataManager.h"
#include "game/furniture/CFurnitureData.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/deco/DecoPop.h"
#include "game/map/CIsometricMap.h"
#include "game/net/friends/tFriendInfo.h"
#include "game/net/replies/ZamCallBackUser.h"
#include "game/net/requests/ZamSendDataBaby.h"
#include "game/net/requests/ZamSendDataCare.h"
#include "game/net/requests/ZamSendDataItem.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/Shorthands.h"
#include "game/screens/social/CCareMng.h"
#include "game/screens/social/UIFriendShop.h"
#include "game/ui/TouchShield.h"

using namespace shorthand;

namespace {

// Takes the scene from one map to the next in separate steps. The old map is cleared, a stored
// destination or the player's place is turned into a request, and the new map is then made, its
// pictures loaded and its tiles and furniture placed and drawn. The steps share the three layouts,
// m_visiting and m_newPlayer. shownLayout picks the layout by m_visiting and the place, so both
// must be settled before map data is stored or read.
constexpr float kReturnHomeDelay = 0.5f;
// Time between asking for the furniture list or the care list and the run of allUserCreate.
constexpr float kClerkRequestDelay = 0.7f;

// Scenery that a layout may name without there being a picture to load for it.
constexpr std::array kPicturelessTiles{0, 3, 62, 133};

constexpr float kArrivalZoom = 1.4f;
constexpr Point kArrivalOffset{-27, -40};
constexpr float kArrivalZoomTime = 0.2f;

// The rewards for hosted quizzes fall in heaps on these points of the screen.
constexpr std::array<Point, 5> kQuizHeaps{{{300, 100}, {150, 100}, {450, 100}, {300, 200}, {300, 150}}};
constexpr std::size_t kQuizHeapSize = 5;
// Added to each number from the reward list before it goes to the effect: a 2 in the list is
// passed on as 17.
constexpr int kQuizKindBase = 15;

}  // namespace

// ---- Layouts

GameScene::Layout& GameScene::shownLayout() {
    // A visit is tested first, so the friend's layout is used whatever atHome() says. The result
    // is a reference, so callers change the stored layout itself.
    return m_visiting ? m_friendLayout : atHome() ? m_homeLayout : m_workLayout;
}

void GameScene::setM_tileData(const std::string& text, int flag) {
    Layout& layout = shownLayout();
    // The addresses are compared, so the flag reaches the tile map only while the home layout is
    // the shown one. With any other layout a nonzero flag is dropped.
    if (flag != 0 && &layout == &m_homeLayout) {
        layout.tiles.setTileMap(text, flag);
    } else {
        layout.tiles.setTileMap(text);
    }
}

// Points into a layout owned by the scene. Which one depends on the moment of the call, so fetch
// it again after travelling instead of keeping it.
cMsgTileMap* GameScene::getM_tileData() { return &shownLayout().tiles; }

// The text goes into whichever layout counts as shown now. If m_visiting or the place still
// belonged to the previous map, the data would overwrite the wrong layout.
void GameScene::setM_furnitureData(const std::string& text, const std::vector<FurnitureDbRow>& items) {
    shownLayout().furniture.setFurnitureData(text, items);
}

cMsgFurnitureData* GameScene::getM_furnitureData() { return &shownLayout().furniture; }

// Unlike the version without a parameter, this one ignores m_visiting and reaches only the
// player's own layouts, also during a visit. Any place other than Home gives the work layout.
cMsgFurnitureData* GameScene::getM_furnitureData(Place place) {
    return &(place == Place::Home ? m_homeLayout : m_workLayout).furniture;
}

void GameScene::resetM_FurnitureTask(const std::vector<FurnitureDbRow>& items) {
    shownLayout().furniture.resetFurnitureTask(items);
}

// ---- Clearing the map

void GameScene::processForVisitingFriend() {
    // Pending work is called off before anything is removed. An allUserCreate timer left running
    // could fire while the map is being taken apart.
    cPatchManager::GetInstance()->removeAllReserveDownload();
    cPatchManager::GetInstance()->resetDownloadCountCheck();
    unschedulePlayerInfo();
    unschedule(&GameScene::allUserCreate);
    // A popup opened now would stay over the next map with the loading's state in place of its own.
    m_hud->closeFriendList(true);

    // The characters and balloons go first, then the tiles and furniture under them.
    clearActivities();
    clearMap();

    // If the loading screen is already up, the popup state and m_bVisitFriend stay as whoever
    // opened it left them.
    if (!m_hud->isLoadingShown()) {
        setGamePopupState(State::MapLoading);
        m_hud->showLoadingUI(LoadingType::Travel);
        player().m_bVisitFriend = true;
    }
    resetIntruderTime(false);
    resetPasserbyAccidentTime(false);
    resetShelterTime();
    resetPasserbyTime(true);
    resetBabyPlayTime(true);
    resetBabyTaskTime(true);
    resetPetCommGameTime(true);

    // The gauge and m_visitState get the same value, so the bar on screen and the player record
    // agree on how far the loading has come.
    m_hud->setLoadingGauge(loading_gauge::kMapCleared);
    player().m_visitState = loading_gauge::kMapCleared;
    player().m_wallMode = 0;
}

void GameScene::deleteMapIcons() {
    CIconCollectingMng::sharedMng()->DeleteIconAll();
    CIconCheerUpMng::sharedMng()->DeleteIconAll();
}

// Ends what is going on upon the map and leaves tiles and furniture to clearMap. The path data of
// AStar is reset after deleteAllPlayer, when the characters that walk by it have been dealt with.
void GameScene::clearActivities() {
    WorkInven* works = WorkInven::getInstance();
    works->BackCollectingWork();
    works->clearListWork();
    works->init();
    BabyManager::getInstance()->clearGrownBabies();
    BabyManager::getInstance()->clearGrowingBabies();

    unscheduleStateBalloon();
    deleteMapIcons();
    CFurnitureMng::sharedMng()->removeAllBalloon();
    CCareMng* care = CCareMng::sharedCareMng();
    care->init();
    care->ClearBalloonList();
    care->ClearProfileList();
    care->ClearCareHomeList();
    finishCleaning();
    deleteAllPlayer();
    AStar::resetMapInfo();
    m_hud->RemoveAlarmPopupRecentVisitor();
}

void GameScene::clearMap() {
    m_map->removeAllTileSprites();
    EffectManager::sharedMng()->setGoldKeyVisible(!m_visiting);
    CIconFurnitureStandMng::sharedMng()->removeAllIconFurnitureStand();
    m_map->deleteShopFurnitures();
    m_map->removeBgBuildingAll();
    // A copy on purpose: the loop walks its own list, and the Refs in it hold every object until
    // the function ends, whatever removeFurnitureProcessing does to the manager's list.
    const CFurnitureMng::ObjectList objects = CFurnitureMng::sharedMng()->getM_furnitureObjectIDList();
    for (const Ref<Furniture>& object : objects) m_map->removeFurnitureProcessing(object);
    setFuncFurRestoreFlag(true);
    m_map->MapDataInit();
}

// The next map takes the popup state, so a screen opened while waiting for it could never be closed: neither the
// player's touches nor the windows the game opens by itself once the scene is free, such as a promotion.
void GameScene::scheduleTravel(const std::string& memberNo, int friendId, bool visiting) {
    // The timer callback takes no destination, so it waits here. A second call before the timer
    // fires replaces the first destination.
    m_travel = Travel{memberNo, friendId, visiting};
    setGamePopupState(State::MapLoading);
    schedule(&GameScene::callInitMapForFriend, kReturnHomeDelay);
    // The shield gets the same time as the timer, so touches are held off for as long as the
    // request is waiting.
    addChild(make<TouchShield>(kReturnHomeDelay));
}

// A scheduled callback repeats until it is taken off, so it unschedules itself first and runs
// once.
void GameScene::callInitMapForFriend(float) {
    unschedule(&GameScene::callInitMapForFriend);
    // With no stored destination the player record and m_visiting keep their values. When there is
    // one it is used up here, so a later run cannot travel to it again. m_visiting has to change
    // before the request, because the answer is stored by way of shownLayout.
    if (m_travel) {
        player().m_visitMemberNo = m_travel->memberNo;
        player().m_visitFriendId = m_travel->friendId;
        m_visiting = m_travel->visiting;
        m_travel.reset();
    }
    // The request is for Home both on the way to a friend and on the way back; the fields set
    // above tell the two apart.
    ZamSendDataUser::callInitMap(Place::Home);
    AlbaManager::getInstance()->removeAllAlbaIcon();
}

// The other way onto a map: nothing is stored in m_travel. Both the visiting flag and the
// requested place come from the player record, which must therefore be up to date before the timer
// fires.
void GameScene::visitFriendShopWithSiteID(float) {
    unschedule(&GameScene::visitFriendShopWithSiteID);
    m_visiting = !isShowingOwnPlace();
    ZamSendDataUser::callInitMap(player().m_place);
}

// ---- Building the map

void GameScene::scheduleMakeMap() { schedule(&GameScene::makeMapByInitMapData, kFrameSeconds); }

// Runs once, a frame after scheduleMakeMap, because it takes itself off the schedule.
void GameScene::makeMapByInitMapData(float) {
    unschedule(&GameScene::makeMapByInitMapData);
    m_map->setCheckTile();
    // Each way onto a map passes here, also the way back from a visit: rooms opened later take this map's floor.
    m_map->setBasicTileAndWallByWhere();
    m_map->MapDataLoad(player().m_place);
    // At one's own place the HUD comes back with its menu touches. Elsewhere the friend's shop
    // panel takes its place, tagged with the Visiting state so that it can be found by that state.
    if (isShowingOwnPlace()) {
        setGamePopupState(State::Play);
        m_hud->showMainUI();
        m_hud->addMainMenuTouchDelegate();
    } else {
        setGamePopupState(State::Visiting);
        addChild(make<UIFriendShop>(), zorder::kPanel, tagOf(State::Visiting));
    }
    // Set before the patch manager moves on, so whatever that change starts already finds the map
    // marked as made.
    m_gameState = GameState::MapMade;
    cPatchManager::GetInstance()->changeState(ePatchState_Download_SyncData);
}

void GameScene::downloadCompleteLoadResource() {
    m_map->Tileload();
    // With the flag down, initAfterDBLoad goes on to place the furniture, draw the map and move
    // the view.
    m_newPlayer = false;

    Layout& layout = shownLayout();
    // Counts down because removeTileData shortens the list. If record 3 of 5 is removed, the old
    // record 4 has been checked already and records 2 to 0 keep their index; counting up would
    // skip the one that moves into the gap.
    for (int index = layout.tiles.size() - 1; index >= 0; --index) {
        // A copy, so the record stays valid when its entry is removed further down.
        const tTILE_INFO record = layout.tiles.records()[index];
        // These records are passed over before the position test, so they stay in the layout even
        // where they lie on no real shop tile.
        if (std::ranges::count(kPicturelessTiles, record.type) > 0) continue;
        if (m_map->isRealShopTile(record.tile, record.floor)) {
            m_map->loadTile(record.type);
        } else {
            // Taken out of the stored layout itself, so processAfterLoadTile does not meet the
            // record later.
            layout.tiles.removeTileData(index);
        }
    }
    for (const tFURNITURE_DATA& piece : layout.furniture.records()) {
        m_map->loadFurniture(piece.objNum, piece.objType, CFurnitureData::getImgNum(piece.objType), piece.objSize);
    }
}

// The order matters: furniture is set on tiles already placed, drawMap shows both, and
// centreOnMainRooms reads the tile sprites. A new player gets the tiles alone.
void GameScene::initAfterDBLoad() {
    ZamCallBackUser::CallSeverAfterLoadResource();
    processAfterLoadTile();
    if (!m_newPlayer) {
        processAfterLoadFurniture();
        drawMap();
        centreOnMainRooms();
    }

    m_gameState = GameState::DataLoaded;
    if (!m_visiting) startQuizTrashCollect();
    m_hud->LabelTTFWithPopul();
    m_hud->updateTopInfo();
    player().setM_createClientTime(ZamGameData::getTimeForNewGuest());
    schedulePlayerInfo();
    // m_oldPopupState is the state before the latest change. If that was None the gauge stays at
    // its starting mark; otherwise it is filled.
    m_hud->setLoadingGauge(m_oldPopupState == State::None ? loading_gauge::kStarted : loading_gauge::kFull);
    ZamSendDataBaby::callZamSendDataGetBabyStat();
}

void GameScene::processAfterLoadTile() {
    logLine("%s -> getM_tileData()->size() = %d", __func__, getM_tileData()->size());
    // Filtered as a copy, so the stored layout keeps its records that are not floor. The result
    // must be handed to the map before ShopTileSetting, which is given no list of its own.
    std::vector<ZamTileData> floors = getM_tileData()->records();
    std::erase_if(floors, [this](const ZamTileData& record) { return !m_map->isFloorKind(record.type); });
    m_map->setPendingTiles(std::move(floors));
    m_map->ShopTileSetting();
    m_map->patchShopTile();
}

void GameScene::processAfterLoadFurniture() {
    // Both passes go over this one copy. The first takes types up to kLast, the second whatever
    // has an id and is not scenery, so a piece can take part in both. initDataStruct has to run
    // between them.
    const std::vector<tFURNITURE_DATA> pieces = getM_furnitureData()->records();
    for (const tFURNITURE_DATA& piece : pieces) {
        if (piece.objType <= objecttype::kLast) m_map->furnitureSettingFirst(piece);
    }
    m_map->initDataStruct();
    logLine(">> processAfterLoadFurniture() -> getM_furnitureData()->size() = %d", getM_furnitureData()->size());
    for (const tFURNITURE_DATA& piece : pieces) {
        if (piece.objType != kNoId && !objecttype::isScenery(piece.objType)) m_map->furnitureSettingSecond(piece);
    }
    m_map->PatchShopFurniture(false);

    if (m_newPlayer) {
        player().setM_AP(player().getM_APlimit());
    } else {
        player().setM_amount(0);
    }
    if (!m_visiting) CFurnitureMng::sharedMng()->setUnusableSign();
    deleteAllPlayer();

    // Reads the flag and lowers it in one step, so it holds back a single reload. When it was set,
    // neither the list is requested nor allUserCreate scheduled.
    if (!std::exchange(m_skipFurnitureReload, false)) {
        m_visiting ? ZamSendDataCare::callFriendCareList() : ZamSendDataItem::callMyShopItem(ItemListPurpose::Map);
        schedule(&GameScene::allUserCreate, kClerkRequestDelay);
    }
    if (m_decoPop) m_decoPop->getDecoPopPoint()->setPopPointWithShopDeco();

    const tFriendInfo* host = m_visiting ? ZamSendData::visitedFriend() : nullptr;
    // On a visit the host's level decides, and an unknown host counts as level 0. The player's own
    // level counts only on the player's own map.
    const int ownerLevel = host ? host->nLevel : m_visiting ? 0 : playerLevel();
    if (ownerLevel >= unlock_level::kBabies && atHome())
        ZamSendDataBaby::callZamSendDataGetBabyInfo(BabyListPurpose::Home);
}

void GameScene::drawMap() {
    m_map->drawAllTile();
    m_map->drawShopFurniture();
    m_map->setShopFrontWall(zone::kHome);
    m_map->showWallsOf(kNoRoom);
    m_map->setRoomUnlockSign();
    m_map->setIsometricMapVisiblility();
    // Cleared before being made again, so the count for this map does not start from that of the
    // last one.
    CFurnitureMng::sharedMng()->ClearFuncFuniCnt();
    CFurnitureMng::sharedMng()->MakeFuncFuniCnt();
}

// Averages the positions of the floor tiles in the home and salon zones and zooms there. Tiles
// (4,6), (6,6) and (5,9) add up to (15,21), which divided by 3 gives tile (5,7).
void GameScene::centreOnMainRooms() {
    const RoomDataManager* rooms = RoomDataManager::getInstance();
    TilePos sum;
    int count = 0;
    for (const Ref<ZamSpriteMap>& sprite : m_map->getM_arrayShopTiles()) {
        const TilePos tile = sprite->getTile();
        const ZONE_NUM area = rooms->getZoneByRoom(rooms->getRoomByTileAndMapType(tile.x, tile.y, player().m_place));
        if (area != zone::kHome && area != zone::kSalon) continue;
        sum = {sum.x + tile.x, sum.y + tile.y};
        ++count;
    }
    // With no tile in either zone there is nothing to divide by, and the view stays where it is.
    if (count == 0) return;
    zoomAtMapObject(m_map->getTileSprite({sum.x / count, sum.y / count}), kArrivalZoom, kArrivalOffset.x,
                    kArrivalOffset.y, kArrivalZoomTime);
}

void GameScene::startQuizTrashCollect() {
    const LevelRewardData* reward = LevelRewardManager::getInstance()->getCurrentLevelData(playerLevel());
    if (!reward) return;
    const QmSocialUserData* social = QmSocialUserData::sharedQmSocialUserData();
    const std::vector<int> icons = atHome() ? social->getHomeRewardList() : social->getOfficeRewardList();
    for (std::size_t index = 0; index < icons.size(); ++index) {
        // Five icons share a heap and the last heap takes the rest. Index 7 gives 7 / 5 = 1, the
        // point (150,100); index 27 gives 5, which is held at 4, the point (300,150).
        const Point heap = kQuizHeaps[std::min(index / kQuizHeapSize, kQuizHeaps.size() - 1)];
        // The heap is a point on the screen and is turned into a map position here, so where the
        // icons land depends on the view at this moment.
        EffectManager::sharedMng()->addEffectActionQuiz(
            this, reward->interior_present_reward, m_map->getMapPosFromScrPos(heap), {}, icons[index] + kQuizKindBase);
    }
}
