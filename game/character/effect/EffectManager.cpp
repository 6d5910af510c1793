/*
 * Keeps every effect in one of four lists (drops, quiz presents, flights and floating values) and
 * runs them all from one timer. Adding an effect wakes the timer; each tick UpdateEffect asks the
 * effects whether they live and lets go of those that do not. A drop that is collected calls back
 * into this manager to add its flight and value, so the lists can grow while they are being swept.
 */
#include "game/character/effect/EffectManager.h"

#include <algorithm>

#include "game/character/effect/Effect.h"
#include "game/character/effect/EffectActionMove.h"
#include "game/character/effect/EffectLooks.h"
#include "game/core/Saturating.h"
#include "game/core/ZamUtility.h"
#include "game/data/notice/CatEventDataManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/player/ZamRuleData.h"
#include "game/net/requests/ZamSendDataQuiz.h"

namespace {
// Chances in percent, and points.
constexpr int kGoldStarChance = 30;
constexpr int kGoldStarChanceWithBuff = 70;
constexpr int kGoldStarPoints = 5;
constexpr int kSilverStarPoints = 1;

// Never destroyed: at process exit no effect may touch the scene.
Ref<EffectManager>& instance() {
    static auto& manager = *new Ref<EffectManager>;
    return manager;
}

// Collecting a drop adds to the other lists, and booking a reward may drop more.
template <class Kind>
void dropDead(std::vector<Ref<Kind>>& effects) {
    // Walks a copy, because isLive may add effects and the erase shifts the list. The copy also
    // holds a reference to each effect, so none is destroyed in the middle of its own call.
    // Anything added to the same list is first asked on the next tick.
    for (const Ref<Kind>& effect : std::vector(effects)) {
        if (!effect->isLive()) std::erase(effects, effect.get());
    }
}
}  // namespace

EffectManager* EffectManager::sharedMng() {
    if (!instance()) instance() = makeRef<EffectManager>();
    // A manager that has lost its parent is put on the current game layer again. If there is no
    // game layer it stays without a parent, and fall and fly then refuse.
    if (!instance()->getParent()) instance()->Init();
    return instance();
}

void EffectManager::releaseSharedMng() {
    if (instance()) instance()->removeFromParent();
    // Empties the reference but keeps its holder, so the next sharedMng starts with a new manager
    // and empty lists.
    instance().reset();
}

void EffectManager::showClearOf(std::span<const Rect> windows) {
    if (!instance()) return;
    EffectManager& effects = *instance();
    for (const Ref<EffectBase>& each : effects.m_values) {
        // The list is typed by the base class, which has no showClearOf, so anything other than an
        // Effect is passed over.
        if (auto* value = dynamic_cast<Effect*>(each.get())) value->showClearOf(windows);
    }
    for (const auto* drops : {&effects.m_drops, &effects.m_quizDrops}) {
        for (const Ref<EffectAction>& drop : *drops) drop->showClearOf(windows);
    }
    for (const Ref<EffectActionMove>& flight : effects.m_flights) flight->showClearOf(windows);
}

void EffectManager::startClearOf(std::span<const Rect> controls) {
    // The boxes are copied because the span only views the caller's memory; each call replaces the
    // previous set.
    if (instance()) instance()->m_controls.assign(controls.begin(), controls.end());
}

void EffectManager::Init() {
    if (Node* gameLayer = ZamUtility::getGameLayer()) gameLayer->addChild(this);
}

void EffectManager::wake() {
    // The interval must equal the step that age takes off, or lives would no longer be in seconds.
    if (!isScheduled(&EffectManager::UpdateEffect)) schedule(&EffectManager::UpdateEffect, EffectBase::kTick);
}

void EffectManager::UpdateEffect(float) {
    // Drops come before flights and values, so what a drop adds as it ends is already asked in
    // this same tick.
    dropDead(m_drops);
    dropDead(m_quizDrops);
    dropDead(m_flights);
    dropDead(m_values);
    // Waiting quiz presents do not keep the timer running. Collecting one adds a flight, which
    // wakes it, and the next tick removes the collected present.
    if (m_drops.empty() && m_flights.empty() && m_values.empty()) unschedule(&EffectManager::UpdateEffect);
}

// The list owns the drop; the returned pointer lasts only as long as something holds a reference.
// Null means there is no layer to show it on.
EffectAction* EffectManager::fall(std::vector<Ref<EffectAction>>& list, const EffectReward& reward, Point point) {
    if (!getParent()) return nullptr;
    EffectAction* icon = list.emplace_back(makeRef<EffectAction>());
    icon->initEffect(reward, point);
    icon->startActionDrop();
    wake();
    return icon;
}

EffectAction* EffectManager::drop(const EffectReward& reward, Point point) {
    EffectAction* icon = fall(m_drops, reward, point);
    if (icon) playEffect(EffectLooks::of(reward.kind).dropSound);
    return icon;
}

EffectAction* EffectManager::dropPresent(const EffectReward& reward, Point point) {
    return fall(m_quizDrops, reward, point);
}

EffectAction* EffectManager::addEffectActionGold(Node*, int amount, Point point, Point offset, bool countsForQuest) {
    return drop({EffectKind::Gold, amount, countsForQuest}, point + offset);
}

EffectAction* EffectManager::addEffectActionCash(Node*, int amount, Point point, Point offset) {
    return drop({EffectKind::Cash, amount}, point + offset);
}

EffectAction* EffectManager::addEffectActionExp(Node*, int amount, Point point, Point offset, bool countsForQuest) {
    ZamGameData& player = *ZamGameData::sharedData();
    // Refuses before the flag below is touched, so at the top level the call changes nothing in
    // the player record.
    if (player.getM_level() >= ZamRuleData::sharedData()->max_level) return nullptr;
    player.setM_isAddExpFinish(false);
    return drop({EffectKind::Exp, amount, countsForQuest}, point + offset);
}

EffectAction* EffectManager::addEffectActionWorkExp(Node*, int amount, Point point, Point offset, bool countsForQuest) {
    return drop({EffectKind::WorkExp, amount, countsForQuest}, point + offset);
}

EffectAction* EffectManager::addEffectActionHeart(Node*, int amount, Point point, Point offset) {
    return drop({EffectKind::Heart, amount}, point + offset);
}

EffectAction* EffectManager::addEffectActionPop(Node*, int amount, Point point, Point offset) {
    // Only zero is refused; a negative amount still drops.
    return amount == 0 ? nullptr : drop({EffectKind::Popularity, amount}, point + offset);
}

EffectAction* EffectManager::addEffectActionMtrl(Node*, int amount, Point point, Point offset) {
    return drop({EffectKind::BeautyMaterial, amount}, point + offset);
}

EffectAction* EffectManager::addEffectActionFurMtrl(Node*, int materialId, Point point, Point offset) {
    return drop({EffectKind::FurnitureMaterial, materialId}, point + offset);
}

EffectAction* EffectManager::addEffectActionCatMtrl(Node*, int catMaterialId, Point point, Point offset) {
    return drop({EffectKind::CatMaterial, catMaterialId}, point + offset);
}

EffectAction* EffectManager::addEffectActionEventMtrl(Node*, Point point, Point offset) {
    const CatEventDataManager& event = *CatEventDataManager::getInstance();
    // The last entry is the cap on points, and zero or less means no cap. The list must not be
    // empty.
    const int limit = event.m_rewardMaxPoints.back();
    if (limit > 0 && event.get_iEventPoint() >= limit) return nullptr;

    // A draw from 0 to 99 is golden below 30, or below 70 with the buff, which averages 2.2 or 3.8
    // points a star.
    const bool golden = Random::below(100) < (event.m_buffActive ? kGoldStarChanceWithBuff : kGoldStarChance);
    const int points = golden ? kGoldStarPoints : kSilverStarPoints;
    // Sent as the star falls, not when it is collected; the flight later books nothing for this
    // kind.
    ZamSendData::callGetCatEventPoint(points);
    return drop(
        {.kind = EffectKind::EventStar, .amount = points, .grade = golden ? StarGrade::Gold : StarGrade::Silver},
        point + offset);
}

EffectAction* EffectManager::addEffectActionGoldKey(Node*, int amount, Point point, Point offset, bool shortLife) {
    return drop({.kind = EffectKind::GoldKey, .amount = amount, .shortLife = shortLife}, point + offset);
}

EffectAction* EffectManager::addEffectActionQuiz(Node*, int amount, Point point, Point offset, int quizType) {
    // Type 17 becomes kind 16 + 17 - 15 = 18. A type outside 15 to 19 looks like a heart but still
    // joins the quiz presents.
    return dropPresent({kindOfQuizType(quizType), amount}, point + offset);
}

EffectAction* EffectManager::addEffectActionViralIcon(const std::string&, int amount, Point point) {
    return drop({EffectKind::Viral, amount}, point);
}

EffectAction* EffectManager::addEffectActionGoldPocket(float amount, Point point) {
    // The cast cuts off the fraction, so 12.9 becomes 12.
    return drop({EffectKind::GoldPocket, static_cast<int>(amount)}, point);
}

void EffectManager::fly(const EffectReward& reward, Point point) {
    if (!getParent()) return;
    EffectActionMove* flight = m_flights.emplace_back(makeRef<EffectActionMove>());
    flight->initEffect(getParent(), reward, point);
    flight->startActionMove();
    wake();
}

// The list keeps the value alive after the local reference goes. Its life starts at 0, so the
// caller has to initialise it before the next tick or it is dropped.
Effect& EffectManager::addEffect() {
    const Ref<Effect> value = makeRef<Effect>();
    m_values.push_back(value.get());
    wake();
    return *value;
}

bool EffectManager::touchEndedWithLocation(Point point) {
    const auto takesTouch = [point](EffectAction* icon) { return icon->touchEndedWithLocation(point); };
    // Stops at the first drop that takes the touch, so one tap collects one drop. Collecting adds
    // to the flights and values only, which leaves this list steady under the loop.
    if (std::ranges::any_of(m_drops, takesTouch)) return true;

    // One request claims all the quiz rewards that lie about, so one tap collects them all. Each set of presents
    // sends its own: the home's and the salon's are claimed apart, and a set that sent nothing would show its gold
    // flying in while none is paid.
    if (std::ranges::any_of(m_quizDrops, takesTouch)) {
        ZamSendDataQuiz::callRequestQuizReward();
        // The tapped present is in this list too, but it is already inactive, so it does not fly
        // twice.
        for (EffectAction* icon : m_quizDrops) icon->setElseQuiz();
    }
    return false;
}

int EffectManager::unbooked(EffectKind kind) {
    // Checked first because sharedMng below would otherwise make a manager with no scene to show
    // it.
    if (!ZamUtility::getGameScenePtr()) return 0;
    int amount = 0;
    // A reward is counted once on its way: after a tap, a drop of 50 gold answers 0 and its flight
    // answers 50 until it is booked.
    for (const Ref<EffectAction>& drop : sharedMng()->m_drops) amount = saturatingAdd(amount, drop->unbooked(kind));
    for (const Ref<EffectActionMove>& flight : sharedMng()->m_flights) {
        amount = saturatingAdd(amount, flight->unbooked(kind));
    }
    return amount;
}

void EffectManager::setGoldKeyVisible(bool visible) {
    for (const Ref<EffectAction>& drop : m_drops) {
        // Goes through the drop's own flag, so showClearOf does not bring a hidden key back on the
        // next frame.
        if (drop->kind() == EffectKind::GoldKey) drop->setIsVisibleDropIcon(visible);
    }
}
