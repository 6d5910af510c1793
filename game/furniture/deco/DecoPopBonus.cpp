/*
 * Collects bonus points up to the level's maximum and, after the scene marks a claim as paid,
 * empties the bonus and drops the gold from updateFrame.
 */
#include "game/furniture/deco/DecoPopBonus.h"

#include "game/character/effect/EffectManager.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/ZamGameData.h"
#include "game/furniture/deco/DecoPop.h"
#include "game/net/requests/ZamSendDataPoppoint.h"
#include "game/scene/GameScene.h"

namespace {

constexpr int kFramesBeforeTheGold = 60;
constexpr int kBonusKind = 0;

ZamGameData& player() { return *ZamGameData::sharedData(); }

}  // namespace

bool DecoPopBonus::init(DecoPop* owner) {
    m_owner = owner;
    player().m_bPopBonusReady = false;
    m_frames = 0;
    return true;
}

void DecoPopBonus::addBonus(int points) {
    const int most = DecoPop::getPopBonusMax();
    m_bonus = std::min(m_bonus + points, most);
    if (m_bonus == most) player().m_bPopBonusReady = true;
    // Sends the points as given, not as capped: with 95 held and a maximum of 100, adding 10 keeps
    // 100 but sends 10.
    if (points != 0) ZamSendDataPoppoint::callAddPopDeco(kBonusKind, points);
}

void DecoPopBonus::resetBonus() {
    m_bonus = 0;
    player().m_bPopBonusReady = false;
}

void DecoPopBonus::updateFrame(float) {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene || !scene->isBonusPaid()) return;
    // Sixty calls return here and the next one pays.
    if (m_frames++ < kFramesBeforeTheGold) return;
    resetBonus();
    // Cleared so that the same claim does not pay again.
    scene->setBonusPaid(false);
    m_frames = 0;
    EffectManager::sharedMng()->addEffectActionGold(ZamUtility::getGameLayer(), player().m_popBonusCount,
                                                    kWindowSize.center(), {}, true);
}
