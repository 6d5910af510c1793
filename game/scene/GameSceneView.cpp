// Scrolling and zooming the map, routing the scene's touches, entering decoration mode, and the depth order.
#include <algorithm>
#include <cmath>

#include "game/character/GCharacterManager.h"
#include "game/character/balloon/BalloonKind.h"
#include "game/character/effect/EffectManager.h"
#include "game/core/ZamSpriteMap.h"
#include "game/data/staff/WorkInven.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/deco/DecoPop.h"
#include "game/furniture/deco/GameSceneDeco.h"
#include "game/map/CIsometricMap.h"
#include "game/scene/CleaningController.h"
#include "game/scene/DepthOrder.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneTouch.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/Shorthands.h"
#include "game/screens/quest/PopupTask.h"

using namespace shorthand;

namespace {

constexpr float kDefaultZoom = 1.4f;
// Bounds for pinching. zoomAtMapObject takes its scale from the caller and does not apply them.
constexpr float kLargestZoom = 2.4f;
constexpr float kSmallestZoom = 1.0f;
constexpr float kZoomBackTime = 0.25f;
constexpr int kScrollSteps = 8;

constexpr float kTapSlack = 5;  // a longer step of the finger makes the touch a drag
constexpr float kEdgeZone = 20;
constexpr float kEdgeScrollSpeed = 15;  // points a frame

constexpr Point kHeldOffset{25, 7.5};  // from a dragged character's position to the finger
constexpr Point kFeetOffset{20, 3};
constexpr FurnitureKind kDragTargetKind = FurnitureKind::FirstFunctional;
constexpr int kTaskCompanionTag = 116;

// The test relies on the draggable kinds of work lying side by side between the two constants,
// both ends included.
bool isDraggable(const GCharacter& character) {
    return character.getM_curAIWork() >= AI_DRAGGABLE_FIRST && character.getM_curAIWork() <= AI_DRAGGABLE_LAST;
}

// Until the quest data has arrived no tutorial step is looked up and grabbing is allowed.
bool tutorialForbidsGrab() {
    return quests().isQuestDataReceived() && quests().IsOnTutorial(tutorial::kLegacyMenuQuest, 0);
}

// Wider than the ban on grabbing: during the hire quest a character can still be grabbed, so a tap
// on it works, but it cannot be moved.
bool tutorialForbidsDrag() {
    return tutorialForbidsGrab() ||
           (quests().isQuestDataReceived() && quests().IsOnTutorial(tutorial::kLegacyHireQuest));
}

// Babies and pets are concerned only while they have no balloon and their figure is not showable;
// grab refuses them then.
bool isCarriedAway(const GCharacter& character) {
    const PeopleType type = character.getM_peopleType();
    return (type == PeopleType::Baby || type == PeopleType::Pet) && !character.getM_stateBalloon() &&
           !character.getM_zamCharacter()->m_isShowable;
}

// The salon's clerk already has a task, so the step that gives it one is skipped.
void skipSalonTaskStep() {
    logLine("튜토리얼 꼬인 상태에서 캐릭터 몸통 클릭!!!");
    quests().set_tuto_sub_step(tutorial::kSalonTaskStarted);
    quests().m_arrow_sub = tutorial::arrow::kHomeButton;
    quests().SetArrowPosition();
    quests().SetTutorialGuide(false);
}

// The reach is lopsided across the columns. For a spot at (10, 10) it covers x from 9 to 12 and y
// from 6 to 14.
bool isWithinReach(TilePos tile, TilePos spot) {
    constexpr int kColumnsLeft = 1, kColumnsRight = 2, kRows = 4;
    return tile.x >= spot.x - kColumnsLeft && tile.x <= spot.x + kColumnsRight && std::abs(tile.y - spot.y) <= kRows;
}

}  // namespace

// ---- Zoom and scroll

void GameScene::initTouch() {
    m_mapTouch = std::make_unique<GameSceneTouch>(*this);
    m_mapLayer->setScale(kDefaultZoom);
}

// Needed after a change of scale, since both the layer's allowed position and the parts of the map
// in view depend on it.
void GameScene::adjustMap() {
    m_map->SetMapLayerPositionByScale();
    m_map->setIsometricMapVisiblility();
}

void GameScene::zoomAtMapObject(Sprite* sprite, float scale, float offsetX, float offsetY, float duration) {
    if (!sprite) return;
    const Size size = m_mapLayer->getContentSize();
    // Scaling happens about the anchor, so it is put on the sprite, as a fraction of the layer: a
    // sprite at x 300 in a layer 1200 wide gives 0.25. With the anchor elsewhere the sprite would
    // drift away during the zoom.
    m_mapLayer->setAnchorPoint({sprite->getPosition().x / size.width, sprite->getPosition().y / size.height});
    const Point target = kWindowSize.center() + Point{offsetX, offsetY};
    // The sprite's place on the screen is measured after the anchor has changed, because that
    // change alone already shifts the layer. With the target at (240, 160) and the sprite at (300,
    // 100), the layer moves by (-60, 60).
    m_mapLayer->setPosition(m_mapLayer->getPosition() + target - m_map->GetRealPositionWithMapObject(sprite));
    adjustMap();
    // Adjusted once more at the end, when the final scale is reached.
    m_mapLayer->runAction(act::sequence({act::scaleTo(duration, scale), act::call(this, &GameScene::adjustMap)}));
}

void GameScene::moveMapAtMapObject(Sprite* sprite, float offsetX, float offsetY, float duration) {
    if (!sprite) return;
    Point delta = kWindowSize.center() + Point{offsetX, offsetY} - m_map->GetRealPositionWithMapObject(sprite);
    // Takes off the part that would carry the map past its edge, so near a border the sprite ends
    // up short of the target.
    delta -= m_map->estimateMapOvershoot(delta);
    // The way is cut into equal steps so that the map is adjusted while it moves, not just on
    // arrival. A shift of 80 points in 0.4 s becomes eight moves of 10 points, 0.05 s each.
    const Action step = act::sequence(
        {act::moveBy(duration / kScrollSteps, delta / kScrollSteps), act::call(this, &GameScene::adjustMap)});
    m_mapLayer->runAction(act::repeat(step, kScrollSteps));
}

void GameScene::scrollToShow(Sprite* sprite) {
    constexpr Point kOffset{-50, -80};
    moveMapAtMapObject(sprite, kOffset.x, kOffset.y, kScrollTime);
}

void GameScene::zoomDefault() {
    m_mapLayer->runAction(
        act::sequence({act::scaleTo(kZoomBackTime, kDefaultZoom), act::call(this, &GameScene::adjustMap)}));
}

void GameScene::scrollMapBy(Point delta) {
    m_mapLayer->setPosition(m_mapLayer->getPosition() + m_map->GetModifiedPointWithMovedPoint(delta));
    m_map->setIsometricMapVisiblility();
}

// Keeps the map moving while a character is held near the border of the screen. ccTouchesMoved
// stores the finger's place in m_firstTouch during such a drag, so a finger that rests there goes
// on scrolling.
void GameScene::scrollAtEdge() {
    constexpr Rect kCalm{kEdgeZone, kEdgeZone, kWindowSize.width - 2 * kEdgeZone, kWindowSize.height - 2 * kEdgeZone};
    if (!grabbedCharacter() || !m_firstTouch || kCalm.contains(*m_firstTouch)) return;
    const Point outwards = *m_firstTouch - kWindowSize.center();
    // The map moves against the finger to bring what lies beyond the edge into view. A finger 230
    // points left of the centre gives a factor of -15 / 230, which is 15 points to the right. The
    // length is not 0 here, as the centre lies within kCalm.
    scrollMapBy(outwards * (-kEdgeScrollSpeed / outwards.length()));
    m_mapTouch->touchMovedGameTouch();
}

// ---- Touches

bool GameScene::acceptsTouches() const { return !m_networkLocked && !m_waitingForTables && !m_hud->isLoadingShown(); }

bool GameScene::isOnTheMap() const { return isPlayState(m_popupState) || m_popupState == State::Visiting; }

// The flag decides: clearing m_bTouchRelocate lets the character go, even while the manager still
// remembers it as touched.
GCharacter* GameScene::grabbedCharacter() const {
    return player().m_bTouchRelocate ? m_charManager->getTouchedCharacter() : nullptr;
}

void GameScene::ccTouchesBegan(const Touches& touches) {
    if (!acceptsTouches() || !isOnTheMap()) return;
    // Fills the first free slot, so with one finger already down the new one becomes the second.
    // Any further finger overwrites the second.
    for (const Touch& touch : touches) (m_firstTouch ? m_secondTouch : m_firstTouch) = touch.location;

    const Point point = touches.front().location;
    if (m_gameState == GameState::Playing && touches.size() == 1) {
        grabCharacterAt(point);
        m_mapTouch->touchBeganGameTouch(point);
    } else if (m_gameState == GameState::Decorating && m_gameDeco) {
        // The temporary Ref keeps the object alive during the call, since handling the touch may
        // lead to releaseDeco, which resets the member. The other calls through Ref(m_gameDeco) do
        // the same.
        Ref(m_gameDeco)->touchBegan(point);
    }
}

// A balloon is drawn over every figure and piece of furniture, so whoever's balloon lies under the finger takes the
// touch alone, even when someone later in the list stands under it.
void GameScene::grabCharacterAt(Point point) {
    if (GCharacter* owner = m_mapTouch->balloonOwnerAt(point)) {
        logLine("캐릭터 말풍선 영역 클릭!!");
        grab(*owner);
        return;
    }
    // The loop does not stop at a hit: among bodies under the finger the last one in the list that
    // grab accepts wins. A workplace counts only while nobody is held, so it does not replace a
    // body found earlier, but a later body does replace it.
    for (const Ref<GCharacter>& character : m_charManager->getM_charInstance()) {
        if (GameSceneTouch::hitsBodyOf(*character, point)) {
            logLine("캐릭터 영역 클릭!!");
            if (quests().IsOnTutorial(tutorial::kTapSalonClerk) && character->Is_Clerk_Working()) skipSalonTaskStep();
        } else if (grabbedCharacter() || !m_mapTouch->hitsWorkplaceOf(*character, point)) {
            continue;
        }
        grab(*character);
    }
}

void GameScene::grab(GCharacter& character) {
    // A refusal leaves an earlier grab as it was.
    if (tutorialForbidsGrab() || isCarriedAway(character)) return;
    m_charManager->setTouchedCharacter(&character);
    player().m_bTouchRelocate = true;
}

void GameScene::ccTouchesMoved(const Touches& touches) {
    if (!acceptsTouches() || !isOnTheMap()) return;
    const Point point = touches.front().location;
    // A held character that is not draggable falls through to the map, and dragMap then lets go of
    // it.
    if (GCharacter* character = grabbedCharacter(); character && isDraggable(*character)) {
        // The touch ends here, so the map does not scroll in its place.
        if (tutorialForbidsDrag()) return;
        dragCat(character, point);
        // scrollAtEdge reads this point, and releaseTouch compares the lifted finger with it.
        m_firstTouch = point;
    } else if (touches.size() == 1 && m_firstTouch && !m_secondTouch) {
        dragMap(point);
    } else if (touches.size() == 2 && !inTutorial()) {
        pinchMap(touches[0], touches[1]);
    }
}

void GameScene::dragMap(Point point) {
    // In decoration mode the object being placed gets the movement when it asks the map to stay
    // still; otherwise the finger scrolls the map as in play.
    if (m_gameState == GameState::Decorating && m_gameDeco && m_gameDeco->isDisableMapTileMove()) {
        Ref(m_gameDeco)->touchMoved(point);
        return;
    }
    if (inTutorial()) return;
    const Point delta = point - *m_firstTouch;
    m_firstTouch = point;
    player().m_bTouchRelocate = false;
    scrollMapBy(delta);
    // Compared per movement, not over the whole touch, since m_firstTouch has just moved on. The
    // map scrolls even for steps within the slack.
    if (delta.length() > kTapSlack) m_mapTouch->touchMovedGameTouch();
}

void GameScene::pinchMap(const Touch& first, const Touch& second) {
    const float now = (first.location - second.location).length();
    const float before = (first.previousLocation - second.previousLocation).length();
    // Fingers 100 points apart that spread to 120 give 1.2, so a scale of 1.4 becomes 1.68, while
    // 2.2 would give 2.64 and is held at 2.4. If either distance is 0 the ratio is 1, which avoids
    // a division by zero and a jump to the smallest zoom.
    const float ratio = now > 0 && before > 0 ? now / before : 1;
    m_mapLayer->setScale(std::clamp(m_mapLayer->getScale() * ratio, kSmallestZoom, kLargestZoom));
    adjustMap();
    m_mapTouch->touchMovedGameTouch();
}

void GameScene::dragCat(GCharacter* character, Point point) {
    if (!character || !isDraggable(*character)) return;
    // The first movement alone does this set-up; releaseTouch clears the flag for the next drag.
    if (!std::exchange(player().m_bDraggingCat, true)) {
        // A drop before any floor tile has been found puts the character back where it stood.
        m_dropTile = character->getTilePos();
        character->setM_AIState(AIStep::Still);
        character->setM_currTileY(kMapRows - 1);  // in front of everything
        character->removeBalloon();
        // Remembers what the character was heading for before the drag kind replaces it. If it
        // already had the drag kind, nothing is remembered, so that kind is not taken for an
        // earlier goal. A character without furniture keeps the remembered kind it had.
        if (character->getM_curTargetKind() == kDragTargetKind) {
            character->setM_beforeTargetKind(kNoTargetKind);
        } else if (character->getM_furDbKey() != kNoFurniture) {
            character->SaveTask();
            character->setM_beforeTargetKind(character->getM_curTargetKind());
        }
        character->setM_curTargetKind(kDragTargetKind);
    }

    const Point onMap = m_map->getMapPosFromScrPos(point);
    const TilePos tile = m_map->getTilePosFromMapPos(onMap);
    const CIsometricMap::SpriteList& floor = m_map->getM_arrayShopTiles();
    // Over the shop floor the figure follows the finger freely, and the tile beneath is where it
    // would land.
    if (m_map->isShopTileArea(tile)) {
        m_dropTile = tile;
        character->getM_zamCharacter()->setPosition(onMap - kHeldOffset);
    } else if (const ZamSpriteMap* under = m_map->getTileSprite(tile); under && !floor.empty()) {
        // Off the floor the figure snaps to the closest floor tile, by distance between the drawn
        // tiles, not by tile numbers. Where the map has no tile at all, the last place and drop
        // tile are kept. The check that the floor is not empty makes it valid to dereference the
        // result.
        const ZamSpriteMap* nearest = *std::ranges::min_element(floor, {}, [under](const ZamSpriteMap* other) {
            return (other->getPosition() - under->getPosition()).length();
        });
        m_dropTile = nearest->getTile();
        character->getM_zamCharacter()->setPosition(m_map->getNextMapPosFromTilePos(m_dropTile));
    }
}

void GameScene::dropGrabbedCharacter(GCharacter& character) {
    constexpr int kStepAfterDrop = 2;
    placeCharacter(character, m_dropTile);
    const TilePos spot = CFurnitureMng::sharedMng()->getLocationForAI(
        character.getM_curTargetKind(), character.getM_chaIndex(), FurnitureLookup::AnyForCharacter);
    // Dropped too far from the furniture it was meant for, the character gives up the goal and
    // goes to AfterCare. In the tutorial any drop counts as close enough, so the lesson cannot
    // stall on a miss.
    if (!isWithinReach(m_dropTile, spot) && !inKnownTutorial()) {
        character.setM_AIState(AIStep::AfterCare);
        return;
    }
    character.setM_AIState(AIStep::Start);
    if (inTutorial()) quests().set_tuto_sub_step(kStepAfterDrop);
}

// Fingers are told apart by position. If the first is lifted the second takes its slot; if the
// second is lifted the first stays; a point that matches neither clears both. Returns whether a
// character was being dragged, so that the caller does not also treat the release as a tap.
bool GameScene::releaseTouch(Point point) {
    if (point == m_firstTouch) {
        m_firstTouch = m_secondTouch;
    } else if (point != m_secondTouch) {
        m_firstTouch.reset();
    }
    m_secondTouch.reset();

    // Read before the flag is cleared, as grabbedCharacter returns null from then on.
    GCharacter* character = grabbedCharacter();
    player().m_bTouchRelocate = false;
    const bool wasDragging = std::exchange(player().m_bDraggingCat, false);
    if (character && wasDragging) dropGrabbedCharacter(*character);
    return wasDragging;
}

// The finger is let go of even when the tap no longer counts, or the next touch would pass for a second finger.
void GameScene::ccTouchesEnded(const Touches& touches) {
    const Point point = touches.front().location;
    // When several fingers lift together the second is forgotten first, or releaseTouch would
    // promote a finger that is no longer there.
    if (touches.size() > 1) m_secondTouch.reset();
    if (releaseTouch(point) || !acceptsTouches()) return;
    if (m_popupState == State::TaskPopup) {
        closeTaskPopupIfOutside(point);
    } else if (isOnTheMap()) {
        routeTap(point, std::ssize(touches));
    }
}

// A dragged character is still put down, or it would hang in the air; no tap follows.
void GameScene::ccTouchesCancelled(const Touches& touches) {
    m_secondTouch.reset();
    releaseTouch(touches.front().location);
}

void GameScene::routeTap(Point point, int touchCount) {
    if (m_gameState == GameState::Decorating) {
        if (!EffectManager::sharedMng()->touchEndedWithLocation(point) && m_gameDeco) {
            Ref(m_gameDeco)->touchEnded(point, touchCount);
        }
        return;
    }
    if (m_gameState != GameState::Playing) return;

    // With a menu or the friend list open the map is not asked, so the tap goes on to the HUD
    // unless an effect or the cleaning takes it.
    const bool mapIsCovered = m_hud->isSubMenuOpen() || m_hud->isDecoSubMenuOpen() || m_hud->isFriendListShown();
    // The order is the priority: the first to take the tap keeps the others from seeing it.
    const bool taken = EffectManager::sharedMng()->touchEndedWithLocation(point) ||
                       (m_cleaningRunning && m_cleaning->touchCleanEndedWithLocation(point)) ||
                       (!mapIsCovered && touchCount == 1 && m_mapTouch->touchEndedGameTouch(point));
    m_mapTouch->resetRelocateModeValue();
    if (!taken) m_hud->touchEnded(point);
}

void GameScene::closeTaskPopupIfOutside(Point point) {
    auto* popup = childByTag<PopupTask>(tagOf(State::TaskPopup));
    if (!popup || inKnownTutorial() || popup->covers(point)) return;
    // A tap on this companion node counts as inside the popup and leaves it open.
    const Node* companion = childByTag(kTaskCompanionTag);
    if (!companion || !companion->worldBox().contains(point)) Ref(popup)->onClose();
}

// ---- Decoration mode

void GameScene::initDeco() {
    m_gameDeco = makeRef<GameSceneDeco>();
    // After a failed start the member is null, which is why its users test it first.
    if (!m_gameDeco->init(m_map)) m_gameDeco.reset();
}

void GameScene::releaseDeco() {
    m_gameDeco.reset();
    setM_isRelocateMode(false);
    setM_isInteriorMode(false);
}

// A second call while the mode is open does nothing. Whoever wants relocation must set that flag
// and create m_gameDeco beforehand, because both are read further down.
void GameScene::openInteriorMode() {
    if (getM_isInteriorMode()) return;
    setM_isInteriorMode(true);
    m_decorationOpen = true;
    m_gameState = GameState::Decorating;
    player().m_wallMode = static_cast<int>(WallMode::InnerHidden);
    player().m_wallPurchaseMark = 0;

    WorkInven::getInstance()->BackCollectingWork();
    unscheduleStateBalloon();
    unschedulePlayerInfo();
    deleteMapIcons();
    CFurnitureMng* furniture = CFurnitureMng::sharedMng();
    // Runs over the numbers of the kinds, both ends included, so a new kind placed between these
    // two would have its balloons removed here as well.
    for (int kind = balloon::kRepair1; kind <= balloon::kLetter; ++kind) furniture->removeBalloonByKind(kind);
    if (playerLevel() >= unlock_level::kBabies) furniture->setVisibleBabyFurniture(true);
    furniture->setVisiblePetFurniture(true);
    furniture->setFurnituresAni(false);
    deleteAllPlayer();
    hideHudForDecoration();

    m_map->showWallsOf(kNoRoom);
    if (getM_isRelocateMode() && m_gameDeco && m_map->getM_isFurnitureSelected())
        m_gameDeco->resetSelectedFurnitureComplete();
    if (!m_decoPop) return;
    if (getM_isRelocateMode()) m_decoPop->getDecoPopPoint()->showUI();
    m_decoPop->getDecoPopPointUI()->setLabelGoldCash();
}

void GameScene::hideHudForDecoration() {
    m_hud->hideSubUI();
    m_hud->hideMainUI();
    m_hud->hideXPGaugeUI();
    m_hud->hideTopUI();
    m_hud->unscheduleAllUI();
    quests().HideMenuQuest();
    quests().HideMenuQuestDial();
    m_hud->removeMainMenuTouchDelegate();
    m_hud->removeTargetTouchDelegate();
}

void GameScene::startRelocateMode(Point point, bool nothingPicked) {
    // A finger that holds a character does not open the mode.
    if (grabbedCharacter()) return;
    setM_isRelocateMode(true);
    m_hud->hideTopUI();
    // Comes before openInteriorMode, which uses m_gameDeco to reset a selected piece.
    initDeco();
    openInteriorMode();
    if (!m_gameDeco) return;
    m_gameDeco->setM_popupCategoryLocation(DecoLocation::Placing);
    if (nothingPicked) {
        m_gameDeco->removeCircleCursor();
        m_gameDeco->resetSelectedFurnitureComplete();
    } else {
        m_map->setSelectedFurnitureOpacity(CIsometricMap::kLiftedOpacity);
        // The touch that picked the piece is passed on as a new one, so the same finger can go
        // straight on to drag it.
        m_gameDeco->touchBegan(point);
    }
}

// ---- Depth order

void GameScene::reorderObjectInShop() {
    // Sorting waits until the furniture has been drawn, and rests while screens other than the
    // task one are open.
    if (m_map->m_isFurnitureDrawn && (isOnTheMap() || m_popupState == State::Task)) m_depthOrder.keep(*m_objectLayer);
}

void GameScene::reorderObjectByMove(GCharacter* character) {
    if (character->m_nextTile == character->getTilePos()) return;
    // The feet, not the figure's position, decide which tile it stands on: a figure at (100, 50)
    // is tested at (120, 53). Until they are inside the next tile, the character keeps its current
    // one.
    const Point feet = character->getM_zamCharacter()->getPosition() + kFeetOffset;
    if (ZamUtility::PtInRect(m_map->getTileSprite(character->m_nextTile), feet))
        character->setCurrentTile(character->m_nextTile);
}
