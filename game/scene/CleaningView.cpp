/*
 * Puts the trash, the counter and the sweeping animations on screen, and pays out what a cleaned
 * piece gives. The counter parts are children of the scene itself, while trash and animations are
 * children of its map layer and so share the coordinates of piece.position. The generate methods
 * make the counter and animation sprites and have to run before the add methods, which attach
 * whatever the members hold. Each kind has one animation sprite, whose visibility and running
 * actions are the state that callers can poll.
 */
#include "game/scene/CleaningView.h"

#include "game/character/effect/EffectManager.h"
#include "game/data/level/LevelRewardManager.h"
#include "game/data/notice/CatEventDataManager.h"
#include "game/net/requests/ZamSendDataMtrl.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/HudLook.h"
#include "game/scene/Shorthands.h"

using namespace shorthand;

namespace {

constexpr int kTrashZ = 1;
// Far above kTrashZ in the same layer, so the sweeping is drawn over the trash.
constexpr int kAnimationZ = 405;

// By kind: kind 2 alone uses clean1.
constexpr std::array<const char*, DirtyThing::kKinds> kAnimationStrips{"clean2", "clean2", "clean1", "clean2",
                                                                       "clean2"};
constexpr int kAnimationFrames = 5;
constexpr float kFrameTime = 0.1f;
constexpr Point kAnimationOffset{15, 30};
// In a salon the career panel has the counter's corner.
constexpr Point kBesideCareerPanel{-125, -27};

std::string digitPicture(int number) { return format("friend_allclean_num_%d", number); }

// Named as the HUD's controls are, so that the balloons on the map keep off the counter rather than hide under it.
constexpr const char* kCounterName = "cleaning_counter";

// The place is chosen when the part is made: away from home the plate goes from (551.5, 297) to
// (426.5, 270). A part that exists does not move by itself, so a change of place needs
// generateSpritesUI again.
Sprite* counterPart(const std::string& picture, Point position) {
    Sprite* part = ZamUtility::makeZamSprite(picture, kAllCleanFolder,
                                             atHome() ? position : position + kBesideCareerPanel, kAnchorBottomLeft);
    if (part) part->setName(kCounterName);
    return part;
}

std::vector<Ref<SpriteFrame>> framesOf(int kind) {
    return SpriteFrame::grid(ZamUtility::initTexture(kAnimationStrips.at(kind), kCleaningFolder), kAnimationFrames);
}

}  // namespace

// ---- The counter and the trash

void CleaningView::generateSprites(int placed, int left) {
    generateSpritesUI(placed, left);
    generateAnimations();
}

void CleaningView::generateSpritesUI(int placed, int left) {
    // Drops the parts of an earlier counter first, as the assignments below would lose the handles
    // to them while they may still be on the scene.
    removeAllCleanSpriteFromScene();
    m_plate = counterPart("friend_allclean_plate", {551.5, 297});
    m_title = counterPart("text_friend_allclean_small", {558, 337});
    // What is left stands before the slash and what was placed after it, so two left of five reads
    // 2/5.
    m_leftDigit = counterPart(digitPicture(left), {556.5, 303});
    m_slash = counterPart("friend_allclean_num_slash", {584, 302});
    m_placedDigit = counterPart(digitPicture(placed), {600, 303});
}

void CleaningView::addSpritesToScene(const std::list<DirtyThing>& trash) {
    // The scene, not the map layer, holds the counter, so its positions are not map positions.
    for (Sprite* part : {m_plate, m_title, m_leftDigit, m_slash, m_placedDigit}) m_scene.addChild(part);
    for (const DirtyThing& piece : trash) addSpriteDirtyThingToScene(piece);
    addSpritesForPlayingToScene();
}

void CleaningView::addSpriteDirtyThingToScene(const DirtyThing& piece) {
    m_scene.getLayerMap()->addChild(piece.sprite, kTrashZ);
}

void CleaningView::setCounterVisible(bool visible) {
    hud::setAllShown({m_plate, m_title, m_leftDigit, m_slash, m_placedDigit}, visible);
}

// Works the visibility out afresh from the scene on each call, so it overrides an earlier
// hideAllCleanUI or showAllCleanUI. Without a HUD object the friend list counts as not shown.
void CleaningView::followHud() {
    const GAME_POPUP_STATE state = m_scene.getGamePopupState();
    const bool onTheMap =
        isPlayState(state) || state == GAME_POPUP_STATE::PlayUnderNotice || state == GAME_POPUP_STATE::Visiting;
    const GameSceneUI* hud = m_scene.getGameUI();
    setCounterVisible(onTheMap && !m_scene.getM_isInteriorMode() && !(hud && hud->isFriendListShown()));
}

void CleaningView::setSpriteNumLeft(int left) {
    // Changes the picture on the sprite in place, which keeps its position and parent. Without a
    // counter there is no digit and nothing happens.
    if (m_leftDigit) m_leftDigit->setTexture(ZamUtility::initTexture(digitPicture(left), kAllCleanFolder));
}

void CleaningView::removeAllCleanSpriteFromScene() {
    // Goes through pointers so that discard gets the members themselves and not copies of their
    // handles.
    for (Ref<Sprite>* part : {&m_plate, &m_title, &m_leftDigit, &m_slash, &m_placedDigit}) discard(*part);
}

void CleaningView::removeSpritesFromScene() {
    removeAllCleanSpriteFromScene();
    removeAnimations();
}

// ---- Sweeping

void CleaningView::generateAnimations() {
    removeAnimations();
    // The sprites start hidden and without a picture; runAnimationCleaningWithDirty gives them
    // both place and frames.
    for (int kind = 0; kind < DirtyThing::kKinds; ++kind) {
        m_animations[kind] = makeRef<Sprite>();
        m_animations[kind]->setVisible(false);
    }
}

void CleaningView::addSpritesForPlayingToScene() {
    for (Sprite* animation : m_animations) m_scene.getLayerMap()->addChild(animation, kAnimationZ);
}

void CleaningView::removeAnimations() {
    for (Ref<Sprite>& animation : m_animations) discard(animation);
}

// The piece's kind indexes the arrays directly and must be 0 to 4. Pieces of one kind share a
// sprite, so starting a second sweep of that kind moves the sprite away from the first;
// getVisibilityOfAnimationWithKind tells beforehand whether it is in use.
void CleaningView::runAnimationCleaningWithDirty(const DirtyThing& piece) {
    Sprite* animation = m_animations[piece.kind];
    if (!animation) return;
    const std::vector<Ref<SpriteFrame>> frames = framesOf(piece.kind);
    animation->setPosition(piece.position + kAnimationOffset);
    animation->setVisible(true);
    // The sprite is already visible here, but no action starts, so a wait on
    // isDoneAnimationWithKind can still end.
    if (frames.empty()) return;
    // Sets the first picture at once, so that the sprite does not show an earlier sweep's frame
    // until the action begins.
    animation->setDisplayFrame(frames.front());
    // Five frames of 0.1 seconds make a sweep of half a second.
    animation->runAction(act::animate(frames, kFrameTime, true));
}

bool CleaningView::getVisibilityOfAnimationWithKind(int kind) const {
    return m_animations[kind] && m_animations[kind]->isVisible();
}

void CleaningView::setVisibilityOfAnimationWithKind(int kind, bool visible) { setShown(m_animations[kind], visible); }

// A missing sprite counts as done, so nobody waits for it forever. A sprite that has never run is
// done too, so this means a finished sweep only together with visibility.
bool CleaningView::isDoneAnimationWithKind(int kind) const {
    return !m_animations[kind] || m_animations[kind]->runningActionCount() == 0;
}

// Goes by visibility, not by running actions: a sweep that has played out still counts while its
// sprite is shown.
bool CleaningView::isAnimating() const {
    return std::ranges::any_of(m_animations,
                               [](const Sprite* animation) { return animation && animation->isVisible(); });
}

// ---- Rewards

void CleaningView::removeSpriteDirtyThingFromScene(DirtyThing& piece) {
    EffectManager* effects = EffectManager::sharedMng();
    const int levelGold = LevelRewardManager::getInstance()->getCleanRewardGold(playerLevel());
    // Gold and experience are rolled apart, so a piece may give both, one or neither. The gold
    // amount depends on the player's level, the experience amount is a fixed cleaning value, and a
    // negative amount counts as 0.
    const int gold = rollPercent(cleaningValue(CleaningValue::GoldChance)) ? std::max(levelGold, 0) : 0;
    const int exp =
        rollPercent(cleaningValue(CleaningValue::ExpChance)) ? std::max(cleaningValue(CleaningValue::Exp), 0) : 0;
    if (gold > 0) effects->addEffectActionGold(&m_scene, gold, piece.position, {}, false);
    if (exp > 0) effects->addEffectActionExp(&m_scene, exp, piece.position, {}, false);
    // Sent even when both rolls gave 0.
    ZamSendDataUser::callSaveActivityNew(gold, exp, 0, exp > 0, false);

    // The quest counts kinds from 1, so kind 0 is reported as 1. Cleaning on a visit does not
    // count towards it.
    if (!m_scene.isVisiting()) quests().Change_Quest_Value(QUEST_KIND::CleanTrash, piece.kind + 1);
    const CatEventDataManager* event = CatEventDataManager::getInstance();
    if (event->get_bIsCatEventActive() && event->get_iEventNumber() == cat_event::kChristmas) {
        effects->addEffectActionEventMtrl(&m_scene, piece.position, {});
    }
    // Only the sprite goes here; the piece stays in CleaningData's list, and in its count, until
    // remove is called.
    discard(piece.sprite);
}

void CleaningView::addSpriteMtrlToScene(const MaterialDrop& drop, const DirtyThing& piece) {
    // Both requests below take a list, so the single drop is wrapped in one.
    const std::vector lines{ZamSendDataMtrl::makeMtrlUnit(drop.materialId, 1, MSG_BUY_FMTRL::Free)};
    // The kind picks the effect and the request together; they must match, or the player would see
    // one sort of material and be granted another.
    if (drop.kind == MaterialDrop::Kind::Cat) {
        EffectManager::sharedMng()->addEffectActionCatMtrl(&m_scene, drop.materialId, piece.position, {});
        ZamSendDataMtrl::callCatMtrlBuy(lines);
    } else {
        EffectManager::sharedMng()->addEffectActionFurMtrl(&m_scene, drop.materialId, piece.position, {});
        ZamSendDataMtrl::callMtrlBuy(lines);
    }
}
