/*
 * Shows a reward as a sprite that hops onto the map, then hands it on once it is collected.
 * initEffect makes the sprite, so it has to run before startActionDrop, whose last step calls
 * finishAction to mark the landing. From then on a tap or a spent life leads to removeAction,
 * which asks EffectManager for a flying icon and, except for furniture and cat materials, a rising
 * amount. The hit test and the window test of EffectBase are here too.
 */
#include "game/character/effect/EffectAction.h"

#include "game/character/effect/EffectLooks.h"
#include "game/character/effect/EffectManager.h"
#include "game/core/ZamUtility.h"
#include "game/map/CIsometricMap.h"
#include "game/scene/GameScene.h"

namespace {
constexpr float kTouchMargin = 20;
constexpr float kShortKeyLife = 2;
constexpr float kSeedScale = 0.3f;  // of the drops that grow as they fall
constexpr float kLandedScale = 1.2f;

// Successive drops take these in turn, so that they do not pile up.
constexpr Point kHops[] = {{-30, 30}, {30, 30}, {0, 40}, {50, 20}};

// The curve rises by hop.y, crosses over and ends as far below the start as it rose. From (100,
// 100) with hop (-30, 30) it bends by (100, 130) and (70, 130) and lands at (70, 70).
Action fall(Point from, Point hop) {
    constexpr float kSeconds = 0.3f;
    return act::spawn({act::bezierTo(kSeconds, from + Point{0, hop.y}, from + hop, from + Point{hop.x, -hop.y}),
                       act::scaleTo(kSeconds, kLandedScale)});
}

// Three beats of 0.07 s make 0.21 s; the jump takes its length from the squash, so both end
// together, with the sprite back at an even 1.2.
Action bounce() {
    constexpr float kBeat = 0.07f;
    constexpr float kHeight = 6;
    const auto stretch = [](float height) { return act::scaleTo(kBeat, kLandedScale, height); };
    const Action squash = act::sequence({stretch(1), stretch(1.6f), stretch(kLandedScale)});
    return act::spawn({act::jumpBy(squash.duration(), {}, kHeight, 1), squash});
}

// These kinds stay centred on the map point; initEffect stands the others on their bottom edge and
// shifts them by half their picture.
bool isItem(EffectKind kind) {
    using enum EffectKind;
    return kind == FurnitureMaterial || kind == CatMaterial || kind == BeautyMaterial || kind == EventStar ||
           kind == Viral;
}
}  // namespace

bool EffectBase::IsClick(Sprite* sprite, Point point) {
    return sprite->isVisible() && ZamUtility::getRectInMap(sprite, kTouchMargin).contains(point);
}

// The bounding box is in the parent's space, so the parent's transform brings it to window points.
// A window that only shares an edge with the sprite overlaps it by zero width or height and does
// not cover it.
bool EffectBase::clearOf(std::span<const Ref<Sprite>> sprites, std::span<const Rect> windows) {
    return std::ranges::none_of(sprites, [&](const Ref<Sprite>& sprite) {
        const Node* on = sprite->getParent();
        if (!on) return false;
        const Rect drawn = on->nodeToWorld().apply(sprite->boundingBox());
        return std::ranges::any_of(windows, [&](Rect window) {
            const Rect both = window.intersection(drawn);
            return both.width > 0 && both.height > 0;
        });
    });
}

EffectAction::~EffectAction() {
    if (m_sprite) m_sprite->removeFromParent();
}

void EffectAction::initEffect(const EffectReward& reward, Point mapPoint) {
    m_reward = reward;
    m_active = true;
    m_life = reward.shortLife ? kShortKeyLife : EffectLooks::of(reward.kind).dropLife;
    m_sprite = makeEffectSprite(dropPictureOf(reward));
    if (!isItem(reward.kind)) {
        m_sprite->setAnchorPoint(kAnchorBottom);
        mapPoint += m_sprite->getContentSize().center();
    }
    if (reward.kind == EffectKind::BeautyMaterial || reward.kind == EffectKind::Viral) m_sprite->setScale(kSeedScale);
    m_sprite->setPosition(mapPoint);
    ZamUtility::getGameScenePtr()->getLayerMap()->addChild(m_sprite, zorder::kDrop);
}

void EffectAction::startActionDrop() {
    // The counter is shared by all drops, so the fifth one takes the first hop again.
    static std::size_t nextHop = 0;
    const Point hop = kHops[nextHop++ % std::size(kHops)];
    m_dropping = true;
    m_sprite->runAction(
        act::sequence({fall(m_sprite->getPosition(), hop), bounce(), act::call(this, &EffectAction::finishAction)}));
}

bool EffectAction::isLive() {
    // Life also runs during the hop, so age has to be called on each tick. A drop whose life ends
    // in the air is collected on the first tick after it lands.
    const bool lifeLeft = age();
    // A drop that a change of map has swept away can no longer land or be tapped.
    const bool sweptAway = !m_sprite->getParent();
    if (sweptAway || (!lifeLeft && !m_dropping)) removeAction();
    return m_active;
}

bool EffectAction::touchEndedWithLocation(Point point) {
    // A collected drop stays in its list until the next tick, so m_active keeps a second tap from
    // taking it again.
    if (m_dropping || !m_active || !IsClick(m_sprite, point)) return false;
    removeAction();
    return true;
}

void EffectAction::setIsVisibleDropIcon(bool visible) {
    m_shown = visible;
    m_sprite->setVisible(visible);
}

void EffectAction::showClearOf(std::span<const Rect> windows) {
    // m_shown is kept apart from the sprite's own visibility, which changes with the windows;
    // otherwise a hidden key would reappear as soon as no window covered it.
    m_sprite->setVisible(m_shown && clearOf({&m_sprite, 1}, windows));
}

void EffectAction::removeAction() {
    // A tap, a spent life and setElseQuiz can all end up here; the exchange lets only the first of
    // them hand the reward on.
    if (!std::exchange(m_active, false)) return;
    const Point at = CIsometricMap::sharedMap()->GetRealPositionWithMapObject(m_sprite);
    EffectManager& effects = *EffectManager::sharedMng();
    Node* layer = effects.getParent();
    if (!layer) return;

    // The names bind by position, so they must follow the field order of EffectReward.
    const auto& [kind, amount, countsForQuest, shortLife, grade] = m_reward;
    switch (kind) {
        // For the two materials the amount is an id, so no number rises.
        case EffectKind::FurnitureMaterial: return effects.addEffectActionMoveMtrl(amount, at);
        case EffectKind::CatMaterial: return effects.addEffectActionMoveCatMtrl(amount, at);
        case EffectKind::Gold:
            effects.addEffectGold(layer, amount, at);
            return effects.addEffectActionMoveGold(amount, at, countsForQuest);
        case EffectKind::GoldPocket:
            effects.addEffectGold(layer, amount, at);
            return effects.addEffectActionMoveGoldPocket(amount, at);
        case EffectKind::Cash:
            effects.addEffectCash(layer, amount, at);
            return effects.addEffectActionMoveCash(amount, at);
        case EffectKind::Exp:
            effects.addEffectExp(layer, amount, at);
            return effects.addEffectActionMoveExp(amount, at, countsForQuest);
        case EffectKind::WorkExp:
            effects.addEffectWorkExp(layer, amount, at);
            return effects.addEffectActionMoveWorkExp(amount, at, countsForQuest);
        case EffectKind::Heart:
            effects.addEffectHeart(layer, amount, at);
            return effects.addEffectActionMoveHeart(amount, at);
        case EffectKind::Popularity:
            effects.addEffectPop(layer, amount, at);
            return effects.addEffectActionMovePop(amount, at);
        case EffectKind::Viral:
            effects.addEffectViral(layer, amount, at);
            return effects.addEffectActionMoveViralIcon(amount, at);
        case EffectKind::BeautyMaterial:
            effects.addEffectBpMrtl(layer, amount, at);
            return effects.addEffectActionMoveBpMtrl(amount, at);
        case EffectKind::GoldKey:
            effects.addEffectGoldKey(layer, amount, at);
            return effects.addEffectActionMoveGoldKey(amount, at, shortLife);
        case EffectKind::EventStar:
            effects.addEffectEventMtrl(layer, amount, at, grade);
            return effects.addEffectActionMoveEventMtrl(amount, at, grade);
        // Only quiz kinds get here, 16 to 20, and go back to types 15 to 19. A new kind without a
        // case of its own would be treated as a quiz.
        default:
            effects.addEffectQuiz(layer, amount, at);
            return effects.addEffectActionMoveQuiz(amount, at, quizTypeOf(kind));
    }
}
