/*
 * Keeps one manager that owns the breeding icon and the seconds left to wait. Its tick() shows or
 * hides the icon when play starts or stops, counts the wait down by the server clock, and polls
 * the icon's button. A press arrives at btnCatBreeding() through the icon's command and opens
 * either the breeding screen or the waiting popup. The two popups around the server request are
 * opened through the static methods at the end.
 */
#include "game/screens/family/cats/CatBreedingMng.h"

#include "game/core/cZamPlistManager.h"
#include "game/net/requests/ZamSendDataClerk.h"
#include "game/scene/GameScene.h"
#include "game/scene/Shorthands.h"
#include "game/screens/family/FamilyWidgets.h"
#include "game/screens/family/cats/CatBreedingPopups.h"
#include "game/screens/family/cats/UICatBreeding.h"

using namespace shorthand;

namespace {
constexpr int kDefaultLevelCap = 100;
constexpr const char* kReadyText = "飼う";
constexpr float kIconScale = 0.8f;
constexpr float kPulseScale = 0.9f;
constexpr Point kIconShift{29, 28};
constexpr Point kLabelPosition{33, 10};
constexpr Point kAsidePosition{500, 0};
}  // namespace

std::string breedingTimeText(int seconds) {
    constexpr int kMinute = 60;
    return format("%02d:%02d", seconds / kMinute, seconds % kMinute);
}

IconCatBreeding::IconCatBreeding() { load("UI_Resources/Xml/breeding_main_icon.xml"); }

void IconCatBreeding::createControl(UIResource* resource) {
    if (resource->id != "icon_1" || !(m_button = addPlainButton(*resource, &IconCatBreeding::onBtnAction))) return;
    // With the centre as anchor the pulse grows around the middle of the button; the shift goes
    // with that anchor.
    m_button->setAnchorPoint(kAnchorCenter);
    m_button->setScale(kIconScale);
    m_button->setPosition(resource->position + kIconShift);
    m_label = addLabel(m_button, kReadyText, standing(12, color::kBrown), kLabelPosition);
}

void IconCatBreeding::startIconAni() {
    // Called on every tick while no wait is left, so a running pulse must be left alone or new
    // ones would pile up.
    if (!m_button || m_button->runningActionCount() > 0) return;
    setText(m_label, kReadyText);
    m_button->runAction(pulse(kPulseScale, kIconScale));
}

void IconCatBreeding::stopIconAni() {
    if (!m_button) return;
    m_button->stopAllActions();
    // The pulse may have been stopped at any size between its two scales.
    m_button->setScale(kIconScale);
}

CatBreedingMng::CatBreedingMng() : m_icon(makeRef<IconCatBreeding>()) {
    m_icon->setCommand(this, &CatBreedingMng::btnCatBreeding);
    scheduler().schedule(this, &CatBreedingMng::tick);
}

CatBreedingMng* CatBreedingMng::sharedBreedingMng() {
    // The Ref is allocated once and never deleted, so the manager is not destroyed during program
    // exit.
    static const auto& manager = *new Ref<CatBreedingMng>(makeRef<CatBreedingMng>());
    return manager;
}

void CatBreedingMng::setBreedingTime(int seconds) {
    m_breedingTime = std::max(seconds, 0);
    // Stopping the pulse also matters for a time of 0: the label then reads "00:00", and the next
    // tick restarts the pulse and restores the ready text. With the pulse still running,
    // startIconAni() would return before doing that.
    m_icon->stopIconAni();
    m_icon->timeUpdate(m_breedingTime);
}

bool CatBreedingMng::getUserBreedingLevel() {
    const PlistTable& rules = cZamPlistManager::GetInstance()->rows(Table::GameData);
    if (rules.empty()) return false;  // no rules, no breeding
    // Holds when no row names a cap. When several rows do, the last one before the first empty row
    // counts.
    int cap = kDefaultLevelCap;
    for (const PlistRow& row : rules) {
        if (row.empty()) break;  // the rules end at the first empty row
        if (const std::string* value = ZamUtility::valueForKeyString("breeding_cap", row)) cap = leadingInt(*value);
    }
    return playerLevel() >= cap;
}

void CatBreedingMng::showBreedingIcon(bool show) {
    Node* layer = ZamUtility::getGameLayer();
    const bool isShown = show && layer && getUserBreedingLevel();
    // A different parent means that the game layer is new. The icon moves over, kept alive by
    // m_icon while it has no parent, and the breeding time is requested once for that layer.
    if (isShown && m_icon->getParent() != layer) {
        m_icon->removeFromParent();
        layer->addChild(m_icon, zorder::kIcon, tag::kBreedingIcon);
        ZamSendDataClerk::callNpcBreedingTM();
    }
    m_icon->setPosition(isShown ? Point{} : kAsidePosition);
    m_icon->setVisible(isShown);
    setShown(m_icon->getBtnIcon(), isShown);
}

// The icon lies over every panel, so it shows only while the player is at home or in the salon with nothing open.
void CatBreedingMng::tick() {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    const bool isInPlay = scene && scene->getGameState() == GameState::Playing && inPlay() && !scene->isVisiting();
    // Acts only on a change, so the level check inside showBreedingIcon() is not repeated by each
    // tick; a player who reaches the cap during play gets the icon at the next change.
    if (std::exchange(m_wasInPlay, isInPlay) != isInPlay) showBreedingIcon(isInPlay);
    breedingTimeUpDate();
    pollButtonsIn(State::Play, {m_icon->getBtnIcon()});
}

void CatBreedingMng::breedingTimeUpDate() {
    if (m_breedingTime == 0) return m_icon->startIconAni();
    const std::int64_t now = player().m_serverTotalSec;
    // Takes off at most one second per call: if the server clock jumps from 100 to 105, the wait
    // drops by 1.
    if (m_lastCountedSecond < now) m_icon->timeUpdate(--m_breedingTime);
    // When the clock has gone back, 0 lets the countdown resume on the next call and not only
    // after the old second is passed again.
    m_lastCountedSecond = m_lastCountedSecond > now ? 0 : now;
}

void CatBreedingMng::btnCatBreeding() {
    // The popup state is checked so that a press cannot open a second screen over one that is
    // already open.
    if (!getUserBreedingLevel() || ZamUtility::getGamePopupState() != State::Play) return;
    m_breedingTime != 0 ? catBreedingErrPopup() : catBreedingOpen();
}

void CatBreedingMng::catBreedingOpen() {
    openScreen<UICatBreeding>(State::CatBreeding, zorder::kPanel, Entrance::None);
}

void CatBreedingMng::catBreedingErrPopup() {
    openScreen<UICatBreedingTimePopup>(State::CatBreeding, zorder::kPanel, Entrance::PopIn);
}

void CatBreedingMng::catBreedingServerStart(int firstKey, int partnerKey) {
    openScreen<UICatBreedingPopup>(State::CatBreeding, zorder::kPanel, Entrance::PopIn, firstKey, partnerKey);
}

// For a success the id is the kitten's npc id, and the value goes to onStartEmployee() when the
// popup closes. For a failure the id names the consolation material and the value is not used.
void CatBreedingMng::catBreedingServerCallBack(Breeding_Popup_Type kind, int id, int value) {
    openScreen<UICatBreedingSuccPopup>(State::CatBreeding, zorder::kPanel, Entrance::None, kind, id, value);
}
