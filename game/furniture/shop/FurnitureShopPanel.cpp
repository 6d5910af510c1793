/*
 * Carries a piece chosen in a shop over to decoration mode and closes the shop behind it. handOver
 * opens the mode if needed, selects the piece there and tries to place it; when pictures are
 * missing, the download callback tries again later. m_chosen links these steps: it is set while a
 * piece waits and cleared once it is placed or the shop closes. settleDecoration reads it to tell
 * whether a waiting piece has to be dropped.
 */
#include "game/furniture/shop/FurnitureShopPanel.h"

#include "game/core/ResourceRequest.h"
#include "game/core/ZamSpriteMap.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/deco/DecoPop.h"
#include "game/furniture/deco/GameSceneDecoProcess.h"
#include "game/map/CIsometricMap.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/UIAuxHelp.h"

namespace {

constexpr TilePos kTutorialTile{18, 31};
constexpr float kPlacingZoom = 1.4f;
constexpr Point kPlacingOffset{0, -80};
constexpr float kZoomSeconds = 0.2f;
constexpr Point kHelpButtonShift{-6, -3};

GameScene& scene() { return *ZamUtility::getGameScenePtr(); }

void showPointBar(bool show) {
    const DecoPop* points = scene().getDecoPop();
    // Without points to show, the call does nothing.
    if (points) show ? points->getDecoPopPoint()->showUI() : points->getDecoPopPoint()->hideUI();
}

void selectInDecoration(GameSceneDeco& deco, const FurnitureData& piece) {
    // Size is decided before kind: anything with a footprint other than the default goes down the
    // big-size path, and only the rest is sorted into floor tiles, walls and small pieces.
    if (const Footprint size{piece.Tile}; size != Footprint()) {
        deco.selectBigSizeObject(piece.ObjectNum, piece.Kind, size);
    } else if (piece.Kind == FurnitureKind::FloorTile) {
        deco.selectTile(piece.ObjectNum);
    } else if (piece.Kind == FurnitureKind::Wall) {
        deco.selectWall(piece.ObjectNum);
    } else {
        deco.selectSmallSizeObject(piece.ObjectNum, piece.Kind);
    }
}

TilePos startingTile(const FurnitureData& piece) {
    // During the tutorial every piece starts on one fixed tile. Otherwise the item number gives a
    // zone, and the zone gives the position.
    if (QuestBook::getInstance()->IsOnTutorial()) return kTutorialTile;
    const CFurnitureMng* furniture = CFurnitureMng::sharedMng();
    return furniture->getFurnitureInstPosByZone(furniture->getFurnitureInstZone(piece.ObjectNum));
}

}  // namespace

void FurnitureShopPanel::describeToDecoration(const FurnitureData& piece) {
    // The whole item is replaced, so any field not named here returns to its default and nothing
    // of the previously chosen piece remains.
    scene().getM_gameDeco()->m_item = {.price = piece.Price,
                                       .heart = piece.Price_heart,
                                       .cash = piece.Price_cash,
                                       .exp = piece.EXP,
                                       .objectNum = piece.ObjectNum,
                                       .imgNum = piece.ImgNum,
                                       .kind = piece.Kind,
                                       .category = piece.category,
                                       .sell = piece.Sell};
}

Place FurnitureShopPanel::lifeGoodsPlace(const FurnitureData& piece) {
    // Only the first zone in the list decides, and both ends of each range belong to it. A first
    // zone outside both ranges gives Any.
    const ZONE_NUM first = piece.zone.front();
    if (first >= zone::kFirstHomeLife && first <= zone::kLastHomeLife) return Place::Home;
    return first >= zone::kFirstSalonLife && first <= zone::kLastSalonLife ? Place::Salon : Place::Any;
}

void FurnitureShopPanel::handOver(const FurnitureData& piece, bool fromStorage) {
    // Decoration mode is set up only if it is not running already, so choosing a second piece
    // keeps the current session.
    if (!scene().getM_gameDeco() || !scene().getM_isInteriorMode()) {
        scene().setM_isRelocateMode(false);
        scene().initDeco();
        scene().openInteriorMode();
    }
    GameSceneDeco& deco = *scene().getM_gameDeco();
    ZamGameData::sharedData()->m_bDecoItemSelected = true;
    // Only a player coming from the shop list is moved on to placing; any other location stays as
    // it is.
    if (deco.getM_popupCategoryLocation() == DecoLocation::ShopList) {
        deco.setPopupCategoryLocation(DecoLocation::Placing);
        showPointBar(true);
    }
    deco.m_isFromInven = fromStorage;
    selectInDecoration(deco, piece);
    describeToDecoration(piece);
    deco.m_isGeneratePending = true;
    // Must be set before placeWhenReady, which reads the piece through it. The pointer is kept
    // across a download, so the caller's piece has to outlive the wait and must not be a
    // temporary.
    m_chosen = &piece;
    placeWhenReady();
}

bool FurnitureShopPanel::awaitPictures() {
    // Drops this panel's earlier registration before making a new request, since this method runs
    // again after each finished download.
    ZamUtility::removeDownloadCallBack(this);
    const ResourceRequest request{false, this, [this] { finishDownloadIconResourceFurniture(); }};
    CIsometricMap* map = CIsometricMap::sharedMap();
    // Returns true while something still has to be downloaded. For furniture the map reports a
    // number, and anything above zero means waiting; floor tiles have a request of their own, and
    // when it has nothing to fetch the tile is loaded at once.
    if (m_chosen->Kind != FurnitureKind::FloorTile) {
        return map->loadFurnitureDownloadResource(m_chosen->Kind, m_chosen->ObjectNum, m_chosen->ImgNum,
                                                  Footprint{m_chosen->Tile}, request) > 0;
    }
    if (map->loadTileResourceDownload(m_chosen->ObjectNum, request)) return true;
    map->loadTile(m_chosen->ObjectNum);
    return false;
}

void FurnitureShopPanel::placeWhenReady() {
    GameSceneDeco& deco = *scene().getM_gameDeco();
    // The flag is stored before the early return, so decoration mode can see that the piece is
    // still waiting.
    deco.m_bResourceDownload = awaitPictures();
    if (deco.m_bResourceDownload) return;

    CIsometricMap* map = CIsometricMap::sharedMap();
    // Clears m_chosen while reading it. Closing the shop comes further down, and settleDecoration
    // would take a piece still set there for an abandoned one and reset the purchase.
    const TilePos start = startingTile(*std::exchange(m_chosen, nullptr));
    deco.generateObject(start, map->getFocusedFloor());
    // Without a tile sprite at the start only the zoom is skipped; the piece has already been
    // generated.
    if (Sprite* tile = map->getTileSprite(start)) {
        scene().zoomAtMapObject(tile, kPlacingZoom, kPlacingOffset.x, kPlacingOffset.y, kZoomSeconds);
    }
    map->setIsometricMapVisiblility();
    UIDecoShopBackToGamePlay(true);
    // Only now: the scene does not sort its objects while a shop is open.
    scene().reorderObjectInShop();
}

void FurnitureShopPanel::finishDownloadIconResourceFurniture() {
    // A download may end after the choice was dropped or the game left; then there is nothing to
    // place.
    if (!m_chosen || !ZamUtility::IsGamePlaying()) return;
    if (scene().getGameState() == GameState::Decorating && scene().getM_isInteriorMode()) {
        // Goes through the whole check again, so the piece waits once more if other pictures are
        // still missing. If the player has left decoration meanwhile, the shop closes without
        // placing it.
        placeWhenReady();
    } else {
        UIDecoShopBackToGamePlay(false);
    }
}

void FurnitureShopPanel::settleDecoration(bool stayInDeco) {
    // The base class is named on purpose: this class's own BackToGamePlay calls
    // UIDecoShopBackToGamePlay, and closing would start over.
    ZamBaseLayer::BackToGamePlay();
    ZamUtility::removeDownloadCallBack(this);
    // Holds its own reference, because the object is still used after interior mode is switched
    // off below.
    const Ref<GameSceneDeco> deco = scene().getM_gameDeco();
    // The exchange comes first in the condition, so the choice is forgotten even when there is no
    // decoration object. The body runs only for a piece that was still waiting, not for one
    // already placed.
    if (std::exchange(m_chosen, nullptr) && deco) {
        showPointBar(false);
        deco->m_bResourceDownload = false;
        deco->resetIdxBuyingItem();
        deco->hideBottomMenuIcons();
    }
    if (!stayInDeco) {
        scene().setM_isInteriorMode(false);
        // Without reopening the shop list: the shop is closing, and the mode with it.
        if (deco && deco->isBeforeBuyItem()) deco->getM_decoProcess()->processAfterCancelButton(false);
        // Follows the cancelling of an unbought piece, so that the mode is completed without it.
        if (deco) deco->touchEndedButtonCompleteDP(true);
    }
    if (GameSceneUI* hud = gameHud()) hud->updateTopInfo();
    restoreMainMenuTouches();
}

void FurnitureShopPanel::addHelpButton(const Sprite* title) {
    if (!title) return;
    auto* help = make<UIAuxHelpBtn>(title);
    // The shift is added to the position the button took from the title, so it moves along with
    // the title.
    help->setPosition(help->getPosition() + kHelpButtonShift);
    addChild(help);
}
