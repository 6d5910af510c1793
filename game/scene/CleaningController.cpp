/*
 * Runs the trash on the salon floor, in a play mode where pieces appear by timer and an all-clean
 * mode where a full set is laid out at once. The data object holds the pieces and the view shows
 * them; both must change together. Taps and the automatic collector end in the same cleaning step,
 * which handles one piece at a time because neither starts while an animation runs. The frame
 * update opens the celebration when the animation of the last piece is over. The tutorial blocks
 * the frame update, the taps and the start of an all-clean.
 */
#include "game/scene/CleaningController.h"

#include "game/core/ZamSpriteMap.h"
#include "game/data/shop/AllCleanDataManager.h"
#include "game/map/CIsometricMap.h"
#include "game/scene/CPannelAllClean.h"
#include "game/scene/GameScene.h"
#include "game/scene/Shorthands.h"
#include "game/ui/Widgets.h"

using namespace shorthand;

namespace {

constexpr float kTapMargin = 40;
constexpr int kKindOnRedraw = 1;

using AutoClean = AllCleanDataManager::AutoClean;

AllCleanDataManager& collector() { return *AllCleanDataManager::getInstance(); }

// A piece without a sprite can't be tapped. The margin widens the tap area beyond the picture.
bool takesTap(const DirtyThing& piece, Point point) {
    return piece.sprite && ZamUtility::getRectInMap(piece.sprite, kTapMargin).contains(point);
}

}  // namespace

CleaningController::CleaningController(GameScene& scene) : m_scene(scene), m_view(scene) {
    // The collector is shared and outlives this controller, so a setting left from an earlier
    // scene is switched off here.
    collector().m_autoClean = AutoClean::Off;
}

CleaningController::~CleaningController() = default;

void CleaningController::startCleaningMode() {
    if (inTutorial()) return;
    m_mode = Mode::AllClean;
    m_data.clear();
    for (int piece = 0; piece < CleaningData::kMaxTrash; ++piece)
        generateDirtyThingWithKind(Random::below(DirtyThing::kKinds));
    // Fewer pieces than kMaxTrash are placed when free tiles run out, so the view gets the real
    // count and not the maximum.
    const int placed = m_data.getCountOfLeftAllTrashes();
    if (placed == 0) return;
    collector().m_autoClean = AutoClean::Off;
    m_view.generateSprites(placed, placed);
    m_view.addSpritesToScene(m_data.trash());
}

// Also during the tutorial, which holds the frame update and the taps: trash then comes once it is over, not only
// after the next change of map.
void CleaningController::startCleaningModeAtGamePlaying() {
    m_mode = Mode::Play;
    m_scene.setCleaningRunning(true);
    // Removes the pieces and sprites of the earlier mode first, so that play begins with an empty
    // floor.
    finishCleaningMode();
    m_view.generateAnimations();
    m_view.addSpritesForPlayingToScene();
}

void CleaningController::finishCleaningMode() {
    m_view.removeSpritesFromScene();
    m_data.clear();
}

void CleaningController::updateFrame(float dt) {
    if (inTutorial()) return;
    AutoCleanProc();
    // While the celebration is up, the timer stands still and no animation is checked.
    if (m_scene.getGamePopupState() == State::AllClean && m_panel) {
        m_view.hideAllCleanUI();
        return;
    }
    if (m_mode == Mode::Play) {
        m_trashTimer += dt;
        if (isCanAddTrash()) addTrashByTimer();
    }
    for (int kind = 0; kind < DirtyThing::kKinds; ++kind) {
        if (!m_view.getVisibilityOfAnimationWithKind(kind) || !m_view.isDoneAnimationWithKind(kind)) continue;
        // Hiding the finished animation makes this branch run once per animation. The celebration
        // waits for this point, and not for the removal of the last piece, so that its cleaning is
        // seen to the end.
        m_view.setVisibilityOfAnimationWithKind(kind, false);
        if (m_mode == Mode::AllClean && m_data.trash().empty()) celebrate();
    }
}

// ---- Placing

DirtyThing* CleaningController::generateDirtyThingWithKind(int kind) {
    // The count before adding is the new piece's number, and it also selects its entry in
    // m_lastDraws. Tiles that already have trash are left out, so a tile holds one piece at most.
    const std::size_t number = m_data.trash().size();
    if (number >= CleaningData::kMaxTrash) return nullptr;
    const CIsometricMap* map = m_scene.getM_isometricManager();
    std::vector<ZamSpriteMap*> freeTiles;
    for (ZamSpriteMap* tile : map->getM_arrayShopTiles()) {
        if (map->isRealShopTile2(tile->getTile()) && !m_data.hasTrashOn(tile)) freeTiles.push_back(tile);
    }
    if (freeTiles.empty()) return nullptr;

    // A piece avoids the draw that its number had last time, as long as there is another.
    std::size_t draw = Random::below(std::ssize(freeTiles));
    // With two free tiles and a last draw of 1, another 1 is drawn again until 0 comes, and the
    // piece then gets kind 1 instead of the one asked for. The first piece is exempt, and a single
    // free tile ends the loop at once, since no other draw is possible.
    while (number != 0 && draw == m_lastDraws[number] && freeTiles.size() > 1) {
        draw = Random::below(std::ssize(freeTiles));
        kind = kKindOnRedraw;
    }
    m_lastDraws[number] = draw;
    return &m_data.generateDirtyThingWithKind(kind, freeTiles[draw]);
}

// Not a pure query, as it resets the timer and rolls, so call it once per frame at most.
bool CleaningController::isCanAddTrash() {
    const bool visiting = m_scene.isVisiting();
    if (m_trashTimer <= cleaningValue(visiting ? CleaningValue::FriendTrashInterval : CleaningValue::OwnTrashInterval))
        return false;
    if (m_data.getCountOfLeftAllTrashes() >= CleaningData::kMaxTrash || m_scene.getGameState() == GameState::Decorating)
        return false;
    // Reset only after the checks above, so a full floor or decorating delays the roll without
    // starting a new interval. A failed roll does cost a whole interval.
    m_trashTimer = 0;
    return rollPercent(cleaningValue(visiting ? CleaningValue::FriendTrashChance : CleaningValue::OwnTrashChance));
}

void CleaningController::addTrashByTimer() {
    const int kind = Random::below(DirtyThing::kKinds);
    logLine("clean kind %d", kind);
    const DirtyThing* piece = generateDirtyThingWithKind(kind);
    // No free tile was left, so there is nothing to show.
    if (!piece) return;
    logLine("----count[%d]", m_data.getCountOfLeftAllTrashes());
    logLine("----m_kind[%d]", piece->kind);
    m_view.addSpriteDirtyThingToScene(*piece);
}

// ---- Cleaning

bool CleaningController::touchCleanEndedWithLocation(Point point) {
    if (inTutorial()) return false;
    const auto piece = std::ranges::find_if(
        m_data.trash(), [point](const DirtyThing& candidate) { return takesTap(candidate, point); });
    if (piece == m_data.trash().end()) {
        logText("CleaningController end ");
        return false;
    }
    // A tap on trash during an animation is still taken, so it doesn't reach what lies beneath,
    // but it cleans nothing.
    if (!m_view.isAnimating()) clean(*piece);
    return true;
}

bool CleaningController::isTrashAt(Point point) const {
    return !inTutorial() &&
           std::ranges::any_of(m_data.trash(), [point](const DirtyThing& piece) { return takesTap(piece, point); });
}

void CleaningController::AutoCleanProc() {
    const bool collecting =
        collector().m_state == AllCleanDataManager::State::Counting && collector().m_autoClean == AutoClean::Cleaning;
    // Collects only in a friend's salon and takes the front piece. The next one waits for a later
    // frame, when the animation has ended.
    if (collecting && m_scene.isVisiting() && !m_data.trash().empty() && !m_view.isAnimating())
        clean(m_data.trash().front());
}

void CleaningController::clean(DirtyThing& piece) {
    m_view.runAnimationCleaningWithDirty(piece);
    CleaningData::ReduceDegreeWithDirtyThing(piece);
    playEffect(Sound::Clean);
    const std::optional<MaterialDrop> drop = CleaningData::generateMtrl(m_scene.isVisiting());
    if (!std::exchange(piece.dropsMade, true) && drop) m_view.addSpriteMtrlToScene(*drop, piece);
    player().countChallenge(ChallengeCounter::Clean);
    m_view.removeSpriteDirtyThingFromScene(piece);
    // Comes after the last use of `piece`, which refers into the data and is not valid once
    // removed. The number left is read after this, so it no longer counts the piece.
    m_data.remove(piece);
    if (m_mode == Mode::AllClean) m_view.setSpriteNumLeft(m_data.getCountOfLeftAllTrashes());
}

void CleaningController::celebrate() {
    // Leaves the Cleaning setting, so the automatic collector stops here.
    collector().m_autoClean = AutoClean::AllClean;
    m_view.removeAllCleanSpriteFromScene();
    playEffect(Sound::AllClean);
    // The panel's constructor already changes the popup state, so from here the frame update
    // treats the celebration as open.
    m_panel = make<CPannelAllClean>();
    m_panel->initWithScene(&m_scene);
    m_panel->initIcons();
    m_scene.addChild(m_panel, zorder::kPanel, tagOf(State::AllClean));
    if (m_scene.isVisiting()) quests().Change_Quest_Value(QUEST_KIND::CleanFriendTrash, kAnyQuestTarget);
}

// Closes the celebration from outside, before its own timer does. The own salon then needs play
// mode started here, since BackToGamePlay is not called.
void CleaningController::dropAllCleanPanel() {
    if (!m_panel) return;
    m_panel->RemoveSpritesFromScene();
    discard(m_panel);
    if (!m_scene.isVisiting()) startCleaningModeAtGamePlaying();
}
