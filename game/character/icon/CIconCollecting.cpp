/*
 * Runs a collection from the tap to the payout. A tap, by the player or through the manager,
 * starts the gauge and a timer; the timer then asks WorkInven whether the collection is confirmed,
 * and only then are gold and experience dropped and the icon removed. Furniture is asked about
 * repeatedly for a while, a clerk's work once. The manager's list holds the icons, so removal is
 * the last thing an icon does.
 */
#include "game/character/icon/CIconCollecting.h"

#include <algorithm>

#include "game/character/effect/EffectManager.h"
#include "game/character/icon/MapPanel.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/staff/WorkInven.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/FurnitureFunc.h"

namespace {
constexpr float kCollectSeconds = 2;
constexpr float kRetrySeconds = 1;
constexpr int kMaxRetries = 10;
constexpr Point kDropSpread{10, 0};  // gold falls to the left, experience to the right
constexpr Point kAboveFurniture{-20, 130};
constexpr Point kAboveClerk{15, 135};
}  // namespace

// The position is copied, so the payout does not need the target to exist any more.
CIconCollecting::CIconCollecting(IconCollectingType type, Node* target, int gold, int exp, int clerkKey,
                                 int furnitureKey)
    : m_type(type),
      m_targetPosition(target->getPosition()),
      m_gold(gold),
      m_exp(exp),
      m_clerkKey(clerkKey),
      m_furnitureKey(furnitureKey) {
    load("UI_Resources/Xml/collecting_xp.xml");
    takePanelTouches();
    startPolling();
}

void CIconCollecting::createControl(UIResource* resource) {
    // The layout holds gauges and coins for two settings, and the place decides which pair is
    // built. The others are ignored.
    const bool atHome = ZamGameData::sharedData()->m_place == Place::Home;
    if (resource->id == "img_back") {
        m_back = addPlainButton(*resource, &CIconCollecting::onTouchBackground);
        // Invisible until tapped, yet still the area that takes the tap.
        if (m_back) m_back->setOpacity(0);
    } else if (resource->id == (atHome ? "img_progress_xp" : "img_progress")) {
        m_progress = addGauge(this, *resource, ProgressType::RadialClockwise);
    } else if (resource->id == (atHome ? "img_ani" : "img_ani_gold")) {
        Sprite* coin = makeLoopingStrip(resource->img, kMapPanelStripFrames);
        if (!coin) return;
        coin->setAnchorPoint(kAnchorBottomLeft);
        coin->setPosition(resource->position);
        addChild(coin);
    }
}

// A tap that fell through a panel must not collect.
void CIconCollecting::loopCheckTouched(float) {
    if (isPlayState(ZamUtility::getGamePopupState())) {
        pollButtons({m_back});
    } else {
        unselectButtons({m_back});
    }
}

void CIconCollecting::onTouchBackground() {
    // Later taps are ignored, whether they come from the player or the manager, so a collection
    // starts only once.
    if (std::exchange(m_touched, true)) return;
    if (m_type == IconCollectingType::Furniture && (m_gold > 0 || m_exp > 0) && m_furnitureKey > 0) {
        WorkInven::getInstance()->work_FurnitureCollectRun(m_furnitureKey);
    }
    if (m_back) {
        touchDispatcher().removeDelegate(m_back);
        m_back->setOpacity(kOpaque);
    }
    if (m_progress) m_progress->runAction(act::progressTo(kCollectSeconds, kFullGauge));
    // The same time as the gauge takes, so the first check comes when it is full.
    schedule(&CIconCollecting::checkAgain, kCollectSeconds);
}

void CIconCollecting::BackToGamePlay() {
    // The timer would otherwise repeat, so it is stopped here and set again only if another try is
    // needed.
    unschedule(&CIconCollecting::checkAgain);
    if (m_gold <= 0 && m_exp <= 0) return;
    if (m_type == IconCollectingType::Clerk && m_clerkKey > 0) return collectClerk();
    if (m_type == IconCollectingType::Furniture && collectFurniture()) return;
    // The first check comes after 2 seconds, followed by up to 10 more at 1 second intervals. The
    // last one is therefore about 12 seconds after the tap.
    if (m_retries++ < kMaxRetries) schedule(&CIconCollecting::checkAgain, kRetrySeconds);
}

bool CIconCollecting::collectFurniture() {
    WorkInven& works = *WorkInven::getInstance();
    // The server's amounts count, and a confirmed work may leave the list.
    if (const WorkData* work = works.work_fObj_get(m_furnitureKey);
        work && work->furnitureState == CollectState::Granted) {
        m_gold = work->gold;
        m_exp = work->exp;
    }
    if (!works.work_FunitureCollectCheck(m_furnitureKey)) return false;
    payOut(m_gold, m_exp);
    return true;
}

void CIconCollecting::collectClerk() {
    // Only experience is paid for a clerk's work, whatever gold the icon was given.
    if (WorkInven::getInstance()->work_ClerkCollectCheck(m_clerkKey)) payOut(0, m_exp);
}

void CIconCollecting::payOut(int gold, int exp) {
    EffectManager& effects = *EffectManager::sharedMng();
    Node* gameLayer = ZamUtility::getGameLayer();
    if (gold > 0) effects.addEffectActionGold(gameLayer, gold, m_targetPosition - kDropSpread, {}, true);
    if (exp > 0) effects.addEffectActionExp(gameLayer, exp, m_targetPosition + kDropSpread, {}, true);
    // This must stay last, as it can destroy the icon. The callers return without touching a
    // member afterwards.
    CIconCollectingMng::sharedMng()->removeIconCollecting(this);
}

bool CIconCollecting::DoRunCollecting(int clerkKey) {
    // Answers false for an icon already tapped, so the manager's search goes on to the next one.
    if (m_type != IconCollectingType::Clerk || m_touched || m_clerkKey != clerkKey) return false;
    onTouchBackground();
    return true;
}

void CIconCollectingMng::createIconCollecting(IconCollectingType type, Node* target, int gold, int exp, int clerkKey,
                                              int furnitureKey) {
    if (!target) return;
    m_icons.push_back(makeRef<CIconCollecting>(type, target, gold, exp, clerkKey, furnitureKey));
    standOnMap(m_icons.back(),
               target->getPosition() + (type == IconCollectingType::Clerk ? kAboveClerk : kAboveFurniture));
}

bool CIconCollectingMng::ActiveIconCollecting(int clerkKey) {
    // Stops at the first icon that accepts. The payout is only scheduled, so the list does not
    // change during the search.
    return std::ranges::any_of(m_icons, [=](CIconCollecting* icon) { return icon->DoRunCollecting(clerkKey); });
}

bool CIconCollectingMng::ActiveIconCollectingWithFurnitureKey(int furnitureKey) {
    // Unlike the search by clerk, this answers true even if the icon was tapped before; the second
    // tap then has no effect.
    const auto icon = std::ranges::find(m_icons, furnitureKey, &CIconCollecting::getFurnitureKey);
    if (icon == m_icons.end()) return false;
    (*icon)->onTouchBackground();
    return true;
}

void CIconCollectingMng::DeleteIconAll() {
    for (const CIconCollecting* icon : m_icons) {
        FurnitureFunc* furniture = CFurnitureMng::sharedMng()->getFuncFurnitureWithKeyForDB(icon->getFurnitureKey());
        // The furniture outlives its icon, and without this it would still be marked as having
        // one.
        if (furniture) furniture->m_isCollectIcon = false;
    }
    removeAll();
}
