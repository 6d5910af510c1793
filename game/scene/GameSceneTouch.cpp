// Taps on icons, balloons and furniture.
#include "game/scene/GameSceneTouch.h"

#include <algorithm>
#include <ranges>

#include "game/character/GCharacterManager.h"
#include "game/character/balloon/CStateBalloon.h"
#include "game/character/balloon/CStatePopup.h"
#include "game/character/effect/EffectManager.h"
#include "game/character/icon/CIconAlba.h"
#include "game/core/ZamSpriteMap.h"
#include "game/data/family/BabyManager.h"
#include "game/data/staff/AlbaManager.h"
#include "game/data/world/RoomDataManager.h"
#include "game/furniture/CFurnitureUtil.h"
#include "game/map/CIsometricMap.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/MiniGameOffer.h"
#include "game/scene/Screens.h"
#include "game/scene/UIMain.h"
#include "game/screens/family/CPopupGetBaby.h"
#include "game/screens/family/PopupBabyDueDate.h"
#include "game/screens/social/CCareMng.h"
#include "game/ui/PopupClever.h"

using namespace shorthand;

namespace {

constexpr float kLongPress = 0.5f;
constexpr Point kMiniGameBalloonShift{-20, 20};
// Makes up for the scale of a piece that is drawn shrunk.
constexpr float kShrunkPopupScale = 1.4f;
constexpr Point kShrunkPopupLift{0, 15};

CIsometricMap& map() { return *CIsometricMap::sharedMap(); }
CFurnitureMng& furniture() { return *CFurnitureMng::sharedMng(); }

// The bubble pictures have wide margins, so only a part of each takes a tap.
Rect careTapArea(Rect bubble) { return {bubble.x + 20, bubble.y - 30, bubble.width - 40, bubble.height - 40}; }
Rect profileTapArea(Rect bubble) { return {bubble.x - 20, bubble.y - 20, bubble.width / 2, bubble.height / 2}; }

CCareBalloon* topBalloonAt(const CCareMng::Balloons& balloons, Rect (*tapArea)(Rect), Point point) {
    for (const Ref<CCareBalloon>& balloon : std::views::reverse(balloons)) {
        if (tapArea(balloon->screenRect()).contains(point) || balloon->drawnRect().contains(point)) return balloon;
    }
    return nullptr;
}

// Null unless the piece carries a balloon whose picture, or whose tap area moved by `shift`, lies under the point.
CStateBalloon* balloonAt(const Furniture* piece, Point point, Point shift = {}) {
    CStateBalloon* bubble = piece ? piece->getBalloon() : nullptr;
    if (!bubble || !bubble->GetSprite() || !bubble->GetSprite()->isVisible()) return nullptr;
    const Rect tapArea = ZamUtility::getRectInMapWithBalloonSpriteNew(bubble->GetSprite(), piece->getM_sprite());
    return bubble->GetSprite()->worldBox().contains(point) || tapArea.contains(point - shift) ? bubble : nullptr;
}

// The piece nearest to the viewer whose picture's box lies under the point.
const Furniture* frontmostRoomObjectAt(Point point) {
    for (int y = kMapRows - 1; y >= 0; --y) {
        for (int x = 0; x < kMapColumns; ++x) {
            if (!map().isRealShopTile({x, y})) continue;
            for (const int id : map().getStack({x, y})) {
                const Furniture* piece = furniture().getFurniture(id);
                if (piece && piece->getM_sprite() && ZamUtility::getRectInMap(piece->getM_sprite()).contains(point))
                    return piece;
            }
        }
    }
    return nullptr;
}

}  // namespace

void checkPostBox() { BabyManager::getInstance()->AppearBabyRewards(false, 1); }

void GameSceneTouch::touchBeganGameTouch(Point point) {
    m_moved = false;
    m_touchBegan = point;
    resetRelocateModeValue();
    if (!inPlay() || m_scene.getGameUI()->isFriendListShown() || isOnBalloon(point)) return;
    if (const Furniture* piece = frontmostRoomObjectAt(point)) {
        map().setSelectFurniture(piece->getM_objectID());
        setRelocateModeValue(point);
    }
}

void GameSceneTouch::resetRelocateModeValue() {
    m_holdTime = 0;
    m_relocationCandidate.reset();
}

void GameSceneTouch::setRelocateModeValue(Point point) {
    m_holdTime = 0;
    m_relocationCandidate = point;
    map().setM_isFurnitureSelected(true);
}

void GameSceneTouch::updateFrame(float dt) {
    if (m_moved) return;
    m_holdTime += dt;
    if (m_holdTime >= kLongPress && player().m_bTouchRelocate && !player().m_bDraggingCat) {
        m_scene.dragCat(m_scene.getM_charManager()->getTouchedCharacter(), m_touchBegan);
    }
}

bool GameSceneTouch::touchEndedGameTouch(Point point) {
    resetRelocateModeValue();
    if (m_moved) return false;
    // A person's balloon lies over the furniture: a room sign or a bed under it must not take its tap.
    const bool onBalloon = balloonOwnerAt(point) != nullptr;
    return onTouchAlbaIcon(point) || tapCareBalloons(point) || tapPostBoxBalloon(point) || tapMiniGameBalloon(point) ||
           (!onBalloon && isEnableTouchFurniture() && tapFurniture(point)) || tapPeople(point);
}

bool GameSceneTouch::isOnBalloon(Point point) const {
    if (balloonOwnerAt(point)) return true;
    return std::ranges::any_of(furniture().getM_furnitureObjectIDList(),
                               [point](const Ref<Furniture>& piece) { return balloonAt(piece, point) != nullptr; });
}

// ---- Icons and balloons

bool GameSceneTouch::onTouchAlbaIcon(Point point) {
    AlbaManager* partTimers = AlbaManager::getInstance();
    for (int index = partTimers->getCountAlbaIcon() - 1; index >= 0; --index) {
        CIconAlba* icon = partTimers->getAlbaIconAtIndex(index);
        Sprite* bubble = icon ? icon->GetSprite() : nullptr;
        if (bubble && bubble->isVisible() && icon->getCharacter() && ZamUtility::getRectInMap(bubble).contains(point)) {
            partTimers->onTouchAlbaIcon(icon);
            return true;
        }
    }
    return false;
}

bool GameSceneTouch::tapCareBalloons(Point point) {
    const CCareMng* care = CCareMng::sharedCareMng();
    const bool visiting = m_scene.getGamePopupState() == State::Visiting;
    if (visiting && !care->getIsMeCare()) {
        if (CCareBalloon* request = topBalloonAt(care->careBalloons(), careTapArea, point)) {
            if (request->isBalloonVisible()) request->showCareFurniture();
            return true;
        }
    }
    CCareBalloon* profile = topBalloonAt(care->profileBalloons(), profileTapArea, point);
    if (!profile) return false;
    if (!visiting) {
        profile->onTouchProfile();
    } else if (profile->isBalloonVisible()) {
        profile->getFriendProfile();
    }
    return true;
}

bool GameSceneTouch::tapPostBoxBalloon(Point point) {
    const CStateBalloon* bubble = balloonAt(furniture().getFurniture(player().getm_postboxObjID()), point);
    if (!bubble || bubble->getKind() != balloon::kLetter) return false;
    checkPostBox();
    return true;
}

bool GameSceneTouch::tapMiniGameBalloon(Point point) {
    if (!balloonAt(MiniGameOffer(player().m_place).object(), point, kMiniGameBalloonShift)) return false;
    playMiniGame(player().m_place);
    return true;
}

// Once the day's plays are used up, a saved play is paid out in gold instead.
void GameSceneTouch::playMiniGame(Place place) {
    const MiniGameOffer offer(place);
    furniture().removeBalloonByKind(offer.balloonKind());
    if (offer.hasPlaysLeft()) {
        m_scene.onStartMiniGame(offer.kind());
    } else if (offer.stack() > 0) {
        MiniGameOffer::payInsteadOfGame();
        offer.spendPlay();
        offer.storeStack();
    }
}

// ---- Furniture

bool GameSceneTouch::isEnableTouchFurniture() const { return !m_scene.getGameUI()->isSubMenuOpen() && inPlay(); }

bool GameSceneTouch::isSelectFurnitureWithX(TilePos tile, StackLayer layer, Point point) const {
    const Furniture* piece = furniture().getFurnitureByTileXY(tile, layer);
    if (!piece || !piece->getM_sprite()) return false;
    return map().isRealShopTile(tile) ? CFurnitureUtil::isTouchFurnitureByAlpha(piece, point)
                                      : ZamUtility::getRectInMap(piece->getM_sprite()).contains(point);
}

// A repair balloon is drawn over every piece, so it is asked before any piece is selected.
bool GameSceneTouch::tapFurniture(Point point) {
    if (tapRepairBalloons(point)) return true;
    // The lowest piece hit in a room; a piece standing in the top row opens nothing.
    int lowestRow = -1;
    for (const Ref<Furniture>& piece : CFurnitureMng::ObjectList(furniture().getM_furnitureObjectIDList())) {
        const TilePos tile = piece->getTilePos();
        if (!isSelectFurnitureWithX(tile, StackLayer::Floor, point)) continue;
        if (!map().isRealShopTile(tile)) {
            if (tapOutdoorObject(*piece)) return true;
            continue;
        }
        lowestRow = std::max(lowestRow, tile.y);
        map().setM_isFurnitureSelected(true);
        if (!player().m_bDecoItemSelected)
            map().setM_selectedFurnitureID(map().getFurnitureObjectID(tile, StackLayer::Floor));
    }
    if (lowestRow <= 0 || !isSelectFurnitureWait()) return false;
    onTouchFurniture();
    return true;
}

bool GameSceneTouch::tapRepairBalloons(Point point) {
    return std::ranges::any_of(CFurnitureMng::ObjectList(furniture().getM_furnitureObjectIDList()),
                               [&](const Ref<Furniture>& piece) { return tapRepairBalloon(*piece, point); });
}

bool GameSceneTouch::tapRepairBalloon(Furniture& piece, Point point) {
    CStateBalloon* bubble = piece.getKind() <= FurnitureKind::LastFunctional ? balloonAt(&piece, point) : nullptr;
    if (!bubble || bubble->getKind() == balloon::kUnusable) return false;
    auto* gauge = make<CStatePopup>(bubble);
    if (piece.isBig()) {
        gauge->setScale(kShrunkPopupScale);
        gauge->setPosition(gauge->getPosition() + kShrunkPopupLift);
    }
    piece.getM_sprite()->addChild(gauge);
    return true;
}

// True when the tap has opened something.
bool GameSceneTouch::tapOutdoorObject(Furniture& piece) {
    if (CFurnitureUtil::isUnlockSign(piece.getName()) && !inTutorial()) {
        const TilePos tile = piece.getTilePos();
        const int room = RoomDataManager::getInstance()->getRoomByTileAndMapType(tile.x, tile.y, player().m_place);
        if (room != kNoRoom) m_scene.getGameUI()->getMainMenu()->popupRoomInfo(room);
    } else if (piece.getM_type() == objecttype::kPostBox) {
        if (player().getm_BabyPostChecked() == 0) checkPostBox();
    } else if (piece.getM_type() == objecttype::kRecycleBin) {
        tapMiniGameObject(Place::Home);
    } else if (piece.getM_type() == objecttype::kBoxWarehouse) {
        tapMiniGameObject(Place::Salon);
    }
    return !inPlay();
}

void GameSceneTouch::tapMiniGameObject(Place place) {
    const MiniGameOffer offer(place);
    if (offer.isUnlocked()) {
        playMiniGame(place);
        return;
    }
    const char* notYet =
        place == Place::Home ? "垃圾桶是空的。\n垃圾會從Lv.%d時開始累積唷。" : "倉庫是空的, 貨車變成\nLv.%d 時將會抵達";
    PopupClever::showMessage(format(notYet, offer.unlockLevel()), zorder::kPrompt);
}

bool GameSceneTouch::isSelectFurnitureWait() const {
    const Furniture* piece = map().getM_isFurnitureSelected() ? furniture().getSelectedFurniture() : nullptr;
    return piece && piece->getKind() == FurnitureKind::BabyBox && !player().m_bDecoItemSelected && piece->isBoxSprite();
}

void GameSceneTouch::onTouchFurniture() {
    const auto* box = dynamic_cast<const CFurnitureBaby*>(furniture().getSelectedFurniture());
    if (inKnownTutorial() || !box) return;
    const int key = box->getKeyForDB();
    const FurnitureDbRow* row = furniture().getInfoFurnitureFunc(key);
    if (!row || row->isInstalled()) {
        if (BabyManager::getInstance()->getGrowthStep(key) >= kGrownStep)
            BabyManager::getInstance()->offerTargettedBabyOut(key);
    } else if (const long long left = ZamUtility::calcRemainTimeForSec(row->text(FurnitureField::CompleteTime));
               left > 0) {
        auto* popup = make<PopupBabyDueDate>(key);
        popup->setSecondsLeft(left);
        tryShowPopup(popup, State::NewbornRoom);
    } else {
        tryShowScreen(make<CPopupGetBaby>(key, false), State::BabyAdoption, zorder::kPopup);
    }
    if (inTutorial()) quests().SetArrowPosition();
}
