/*
 * Flies a collected reward's icon to its counter and books the reward there. initEffect places the
 * sprite, and startActionMove plans the path from that position, so they must run in this order.
 * The last step of the flight calls finishAction, which passes the reward to book; that updates
 * the player record and the matching label for the kinds that have them.
 */
#include "game/character/effect/EffectActionMove.h"

#include <algorithm>
#include <cmath>

#include "game/character/effect/EffectLooks.h"
#include "game/core/Saturating.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/ZamGameData.h"
#include "game/furniture/deco/DecoPop.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/social/UIFriendPopular.h"

namespace {
// A minimum rather than a limit: isLive also holds while m_flying is set, so a flight that takes
// longer still arrives.
constexpr float kLife = 5;
constexpr float kSpeed = 300;  // points a second
constexpr float kShortestFlight = 0.5f;
constexpr float kMeasuredFromX = 30;
constexpr Point kVisitCounter{595, 25};
constexpr float kBurstSeconds = 0.3f;
constexpr float kBurstScale = 3;

// The panel hangs on the game layer during play and on the visit screen during a visit. In any
// other state, or with no panel open, nothing happens.
void refreshFriendPopularity() {
    const GAME_POPUP_STATE state = ZamUtility::getGamePopupState();
    Node* parent = isPlayState(state)                    ? ZamUtility::getGameLayer()
                   : state == GAME_POPUP_STATE::Visiting ? ZamUtility::findScreen<Node>(state)
                                                         : nullptr;
    if (auto* panel = parent ? parent->childByTag<UIFriendPopular>(UIFriendPopular::kTag) : nullptr)
        panel->setLableCount();
}

void book(const EffectReward& reward, GameScene& scene) {
    ZamGameData& player = *ZamGameData::sharedData();
    GameSceneUI& hud = *scene.getGameUI();
    switch (reward.kind) {
        case EffectKind::Gold:
        case EffectKind::GoldPocket:
            player.addGold(reward.amount, reward.countsForQuest);
            return hud.LabelTTFWithGold();
        case EffectKind::Exp: player.addEXP(reward.amount, reward.countsForQuest); return hud.LabelTTFWithExp();
        case EffectKind::WorkExp:
            player.addWorkEXP(reward.amount, reward.countsForQuest);
            return hud.LabelTTFWithWorkExp();
        case EffectKind::Cash:
            player.setCash(saturatingAdd(player.getM_cash(), reward.amount));
            return hud.LabelTTFWithCash();
        case EffectKind::Heart:
            // A negative amount cannot take the hearts below zero: 3 with -5 added gives 0.
            player.m_socialHeart = std::max(0, saturatingAdd(player.m_socialHeart, reward.amount));
            return hud.LabelTTFWithHeart();
        case EffectKind::BeautyMaterial: return player.setM_BMP(saturatingAdd(player.m_BMP, reward.amount));
        case EffectKind::Popularity: return scene.getDecoPop()->getDecoPopPoint()->addFurniturePopPoint(reward.amount);
        case EffectKind::Viral: return refreshFriendPopularity();
        // Materials, gold keys, event stars and quiz rewards change nothing in the player record
        // here.
        default: return;
    }
}
}  // namespace

EffectActionMove::~EffectActionMove() {
    if (m_sprite) m_sprite->removeFromParent();
}

void EffectActionMove::initEffect(Node* gameLayer, const EffectReward& reward, Point point) {
    m_reward = reward;
    m_life = kLife;
    m_sprite = makeEffectSprite(flightPictureOf(reward));
    m_sprite->setScale(EffectLooks::of(reward.kind).flightScale);
    // Puts the picture's lower left corner on the point. The scale must be set before this: a 40
    // by 40 picture at 1.5 moves by (30, 30).
    m_sprite->setPosition(point + m_sprite->getContentSize().center() * m_sprite->getScale());
    gameLayer->addChild(m_sprite, kZOrder);
}

void EffectActionMove::startActionMove() {
    const EffectLooks& looks = EffectLooks::of(m_reward.kind);
    const bool visiting = ZamUtility::getGameScenePtr()->isVisiting();
    const Point start = m_sprite->getPosition();
    const Point end = visiting ? kVisitCounter : looks.counter + Point{m_sprite->getContentSize().width / 2, 0};
    const FlightCurve& curve = visiting ? looks.visitCurve : looks.curve;
    // Only the horizontal distance sets the time, measured from x 30 at home whatever the counter.
    // A start at x 330 gives 300 points and 1 s; one at x 100 would give 0.23 s and is raised to
    // 0.5 s.
    const float distance = std::abs(std::trunc(start.x - (visiting ? kVisitCounter.x : kMeasuredFromX)));

    // Booking waits for the burst as well, so even the shortest flight books 0.8 s after it
    // starts.
    m_sprite->runAction(act::sequence(
        {act::bezierTo(std::max(kShortestFlight, distance / kSpeed), start + curve.first, start + curve.second, end),
         act::spawn({act::scaleTo(kBurstSeconds, kBurstScale), act::fadeOut(kBurstSeconds)}),
         act::call(this, &EffectActionMove::finishAction)}));
    m_flying = true;
    playEffect(looks.flightSound);
}

void EffectActionMove::finishAction() {
    // Cleared before booking, so that unbooked no longer reports an amount that is entering the
    // player record.
    m_flying = false;
    if (m_reward.kind != EffectKind::Viral && !isQuiz(m_reward.kind)) playEffect(Sound::GoldArrive);
    if (GameScene* scene = ZamUtility::getGameScenePtr()) book(m_reward, *scene);
}
