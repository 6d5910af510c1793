// The replies that bring a map: one of the player's buildings, or a friend's.
#include "game/net/replies/ZamCallBackUser.h"

#include "game/app/patch/cPatchManager.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/quest/QuestBook.h"
#include "game/furniture/CFurnitureData.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/map/CIsometricMap.h"
#include "game/map/FurnitureDbRow.h"
#include "game/net/SettingKeys.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/replies/ReplyActions.h"
#include "game/net/replies/ZamCallBackClerk.h"
#include "game/net/requests/ZamSendDataBaby.h"
#include "game/net/requests/ZamSendDataCare.h"
#include "game/net/requests/ZamSendDataClerk.h"
#include "game/net/requests/ZamSendDataSocial.h"
#include "game/net/requests/ZamSendDataTraining.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/social/UIFriendShop.h"

namespace {

// The map waits for these downloads before it is built.
const ResourceRequest kBeforeTheMap{.silent = true, .target = nullptr, .arrived = {}};

// Holds what both map replies share. The handlers build it before they change the scene, so a
// reply without its layouts leaves the scene's data alone.
struct Layout {
    explicit Layout(const ReplyValue& data)
        : tiles(data["tmap"].asString()), furniture(data["fmap"].asString()), rows(furnitureRows(data["fitem"])) {
        // Checked after the members are filled, but a throw here still means that no Layout comes
        // into being. Missing furniture rows are not an error at this point.
        if (!data["tmap"].isText() || !data["fmap"].isText()) throw MalformedReply("a layout is missing");
    }

    std::string tiles;
    std::string furniture;
    std::vector<FurnitureDbRow> rows;
};

void fetchPictures(FurnitureKind kind, int type, Footprint size) {
    CIsometricMap::sharedMap()->loadFurnitureDownloadResource(kind, type, CFurnitureData::getImgNum(type), size,
                                                              kBeforeTheMap);
}

// Reads tiles and furniture back from the scene, so setM_tileData and setM_furnitureData must have
// run before.
void fetchLayoutPictures(GameScene& scene) {
    // A set, because a map repeats its tiles: kinds 3, 3 and 5 lead to two checks, for
    // Furniture3.png and Furniture5.png.
    std::set<int> tileKinds;
    for (const tTILE_INFO& tile : scene.getM_tileData()->records()) tileKinds.insert(tile.type);
    for (const int kind : tileKinds) {
        ZamUtility::isExistResourceFile("/Tile", format("Furniture%d.png", kind), kBeforeTheMap.silent);
    }
    CFurnitureData::getData();
    for (const tFURNITURE_DATA& piece : scene.getM_furnitureData()->records()) {
        fetchPictures(piece.objNum, piece.objType, piece.objSize);
    }
}

void fetchOwnedPictures(const std::vector<FurnitureDbRow>& rows) {
    for (const FurnitureDbRow& row : rows) {
        const FurnitureData* item = FurnituresManager::getInstance()->getItemByID(row.objectNum());
        // Rows whose item is unknown are passed over, as are the kinds that isOutTaskFur picks
        // out.
        if (item && !isOutTaskFur(item->Kind)) fetchPictures(item->Kind, item->ObjectNum, Footprint{item->Tile});
    }
}

// The place on show counts as the player's own when the member being visited has the player's
// social id.
bool isOwnPlaceOnShow() { return playerRecord().m_visitMemberNo == socialRecord().getSocialID(); }

void requestOrders() {
    if (isOwnPlaceOnShow()) {
        ZamSendDataTraining::callDataTrainingOrderList();
    } else if (const int host = playerRecord().m_visitFriendId; host != 0) {
        ZamSendDataTraining::callDataTrainingOrderList(host);
    }
}

void renewAllClean(const std::string& serverTime) {
    constexpr int kRenewalSeconds = 7200;
    // Due only when more than two hours lie between: a distance of 7200 seconds is not enough,
    // 7201 is. The sign is dropped, so only the distance counts.
    const bool isDue =
        std::abs(ZamUtility::calcRemainTime(settings().getString(setting::kLastAllClean, "0"))) > kRenewalSeconds;
    playerRecord().m_bFriendInitOk = isDue;
    if (!isDue) return;
    // Written only when a renewal is due, so the two hours run from the last renewal and not from
    // the last arrival at home.
    settings().setString(setting::kLastAllClean, serverTime);
    settings().flush();
}

void arriveHome(const ReplyValue& data, const std::string& serverTime) {
    // A count of 0 does not overwrite the one already known.
    if (const int visitors = data["todaycnt"].asInt(); visitors > 0) socialRecord().setTodayVisitor(visitors);
    socialRecord().setNewGuestBook(data["gbnew"].asInt() != 0);
    renewAllClean(serverTime);
    ZamSendDataClerk::callNpcBreedingTM();
    ZamSendDataCare::callMyCareList();
    ZamSendDataSocial::callFriends();
    ZamSendDataSocial::callVisitFriends();
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::Play);
    redraw(&GameSceneUI::showMainUI);
    redraw(&GameSceneUI::addMainMenuTouchDelegate);
}

void arriveAtFriend(GameScene& scene) {
    // The friend may not be found in the list; the visit then goes on without the mark.
    if (tFriendInfo* host = ZamSendData::visitedFriend()) host->bVisitToday = true;
    openScreen<UIFriendShop>(GAME_POPUP_STATE::Visiting, zorder::kPanel, Entrance::None);
    scene.setFriendShopShown(true);
}

}  // namespace

void ZamCallBackUser::callBackInitMap(const Reply& reply) {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene) return;
    // The map on show was cleared when this one was asked for, so the game cannot go on without it.
    if (!reply.succeeded()) return showSystemPopup(SystemPopup::NetworkError);
    const std::string serverTime = reply.state()[StateField::Time].toText();
    // Together with the rooms below, read before the scene changes, so a malformed layout does not
    // leave a half-replaced map.
    const Layout layout(reply.data());
    const std::vector<int> openRooms = reply.data()["openrooms"].toInts(",");

    scene->getLayerMap()->setPosition(Point{});
    storeServerDate(serverTime);
    scene->setM_tileData(layout.tiles);
    // The rows go in along with the layout here; callBackFriendInit passes the layout alone and
    // gives its rows to CFurnitureMng.
    scene->setM_furnitureData(layout.furniture, layout.rows);
    fetchLayoutPictures(*scene);
    fetchOwnedPictures(layout.rows);
    CIsometricMap::sharedMap()->defaultResourceDownload();
    // The last entry counts as the room opened most recently: 1,2,5 gives 5. An empty list leaves
    // the record as it is.
    if (!openRooms.empty()) playerRecord().setM_recentOpenRoom(openRooms.back());

    // Quests are requested only at the player's own home, not in the other building or on a visit.
    if (!scene->isVisiting() && playerRecord().m_place == Place::Home) QuestBook::getInstance()->request_quest_data();
    requestOrders();
    // Comes after the tile, furniture and room data are stored and the pictures requested, since
    // the map is made from that data.
    scene->makeMapByInitMapData();
    ZamSendDataBaby::callZamSendDataGetBabyStat();
}

void ZamCallBackUser::callBackFriendInit(const Reply& reply) {
    constexpr int kGaugeWhileReading = 80;
    constexpr int kGaugeAfterwards = 70;
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene || !reply.succeeded()) return;
    const ReplyValue& data = reply.data();
    const std::string serverTime = reply.state()[StateField::Time].toText();
    const Layout layout(data);

    processForFriendInitUser(data["user"]);
    gameHud()->setLoadingGauge(kGaugeWhileReading);
    // Done only for a real list, and before the furniture layout is set, so that the rows are in
    // the manager by then.
    if (data["fitem"].isList()) setInfoFurnitureFunc(data["fitem"]);
    scene->setM_tileData(layout.tiles);
    scene->setM_furnitureData(layout.furniture);
    fetchLayoutPictures(*scene);
    ZamCallBackClerk::processForCatList(data["npc"]);
    scene->setGameState(GameState::MapMade);
    cPatchManager::GetInstance()->changeState(ePatchState_Download_SyncData);
    // This reply also brings the player back from a visit, so the owner of the place decides which
    // arrival follows.
    isOwnPlaceOnShow() ? arriveHome(data, serverTime) : arriveAtFriend(*scene);
    gameHud()->UpdateLoadingGauge(kGaugeAfterwards);
}

void ZamCallBackUser::processForFriendInitUser(const ReplyValue& user) {
    constexpr int kShopSize = 18;
    const int owner = user[UserField::Id].toInt();
    const std::int64_t gold = user[UserField::Gold].toLong();
    const int gems = user[UserField::Gems].toInt();
    const int level = user[UserField::Level].toInt();
    const int exp = user[UserField::Exp].toInt();

    ZamGameData& record = playerRecord();
    // From here on the user id in the record is that of the map's owner, who may be a friend.
    record.setM_userID(std::to_string(owner));
    record.setFriendGameID(owner);
    // On a visit these numbers are the friend's and must not replace the player's own gold, gems,
    // level and experience.
    if (!ZamSendData::isVisitingFriend()) {
        record.setGold(gold);
        record.setCash(gems);
        record.setM_level(level);
        record.setEXP(exp);
    }
    record.m_shopSize = kShopSize;
    CIsometricMap::sharedMap()->setCheckTile();
}

void ZamCallBackUser::setInfoFurnitureFunc(const ReplyValue& rows) {
    std::vector<FurnitureDbRow> pieces = furnitureRows(rows);
    // The photos are collected first, because the list is moved into the manager below and must
    // not be read afterwards.
    for (const FurnitureDbRow& piece : pieces) {
        cFriendManager::GetInstance()->addPhotoList(piece.text(FurnitureField::CarerMemberNo),
                                                    piece.text(FurnitureField::CarerPhoto));
    }
    CFurnitureMng::sharedMng()->setFuncDbList(std::move(pieces));
}
