/*
 * Turns waiting time into stacked plays and lets the player spend them. loopCheckTouched adds each
 * frame's time to the timers and polls the buttons, while setGaugeValue runs once a second, moves
 * a full interval onto the stack and redraws gauge and tints. The buttons then start the game of
 * the place or take a payout instead.
 */
#include "game/screens/family/PopupMiniGameStart.h"

#include "game/scene/GameScene.h"
#include "game/scene/Gauge.h"
#include "game/scene/Screens.h"
#include "game/screens/family/PopupGameBoxStack.h"
#include "game/screens/family/PopupGameRecycle.h"

using namespace shorthand;

namespace {

constexpr float kGaugeTick = 1;
constexpr const char* kHomePictures[] = {"gauge_bg", "title_rec", "gauge_line", "ticon1_rec", "ticon2_rec"};
constexpr const char* kSalonPictures[] = {"gauge_bg", "title_box", "ticon1_box", "ticon2_box"};

GameScene& scene() { return *ZamUtility::getGameScenePtr(); }

}  // namespace

PopupMiniGameStart::PopupMiniGameStart(MiniGameKind) {
    playEffect(Sound::Open);
    takePanelTouches();
    if (!loadCentered("UI_Resources/Xml/mini_pop.xml")) return;
    const char* plays = m_atHome ? "剩餘資源回收次數 : %d/%d" : "剩餘的貨物領取次數 : %d/%d";
    // With a limit of 5 and 2 plays today it shows 3/5.
    addLabel(this, format(plays, m_offer.limit() - m_offer.playsToday(), m_offer.limit()),
             {15.5, {255, 252, 0}, kAnchorBottom}, {154.5, 107});
    // Called once by hand, so that gauge and tints are right before the first tick.
    setGaugeValue();
    schedule(&PopupMiniGameStart::setGaugeValue, kGaugeTick);
}

void PopupMiniGameStart::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    const auto isAmong = [&id](const auto& ids) { return std::ranges::find(ids, id) != std::end(ids); };
    // Both places share one layout, and each takes only its own items from it. The buttons of the
    // other place stay null.
    if (m_atHome ? isAmong(kHomePictures) : isAmong(kSalonPictures)) addSprite(*resource);
    if (id == (m_atHome ? "gauge_pink" : "gauge_green")) m_gauge = addSprite(*resource);
    if (id == "btn_close") m_close = addButton(*resource, &PopupMiniGameStart::onBtnClose);
    if (id == "btn_recycle1" && m_atHome) m_collect = addButton(*resource, &PopupMiniGameStart::onBtnRecycle_1);
    if (id == "btn_recycle2" && m_atHome) m_play = addButton(*resource, &PopupMiniGameStart::onBtnRecycle_2);
    if (id == "btn_box" && !m_atHome) m_play = addButton(*resource, &PopupMiniGameStart::onBtnBoxStack);
}

// The world stands still under a popup, so the lobby keeps both places' timers running itself.
void PopupMiniGameStart::loopCheckTouched(float dt) {
    if (ZamUtility::getGamePopupState() != State::MiniGameLobby) return;
    for (const Place place : {Place::Home, Place::Salon}) {
        // Locked places gain no time. The other place's timer only grows here; setGaugeValue turns
        // time into plays for m_place alone.
        if (MiniGameOffer(place).isUnlocked()) scene().setMiniGameTime(place, scene().getMiniGameTime(place) + dt);
    }
    pollButtons({m_close, m_play, m_collect});
}

void PopupMiniGameStart::setGaugeValue() {
    const float elapsed = scene().getMiniGameTime(m_place);
    const int interval = m_offer.interval();
    // With an interval of 600, the home is due at 600 seconds and the salon only once past it. An
    // interval of 0 never adds a play.
    if (interval > 0 && (m_atHome ? elapsed >= interval : elapsed > interval)) {
        if (m_offer.stack() < m_offer.limit()) m_offer.setStack(m_offer.stack() + 1);
        // Also reset when the stack is full, so time is not saved up beyond the limit.
        scene().setMiniGameTime(m_place, 0);
    }
    // Draws the time read before the reset, so the gauge shows full for one tick and starts over
    // on the next. The lower bound of 1 avoids an empty range when there is no interval.
    fillGauge(m_gauge, interval > 0 ? static_cast<int>(elapsed) : 0, std::max(interval, 1));
    // The salon's button needs no play left today, because it then pays out instead.
    tintUnless(m_atHome ? canPlay() : canCollect(), m_play);
    tintUnless(canCollect(), m_collect);
}

void PopupMiniGameStart::onBtnClose() {
    playEffect(Sound::Close);
    closeTo(State::Play);
}

// Takes the payout without a game. A stacked play is enough, even when today's plays are used up.
void PopupMiniGameStart::onBtnRecycle_1() {
    if (!canCollect()) return;
    m_offer.spendPlay();
    m_offer.storeStack();
    MiniGameOffer::payInsteadOfGame();
    onBtnClose();
}

void PopupMiniGameStart::onBtnRecycle_2() {
    if (!canPlay()) return;
    // The lobby closes first, so that its return to State::Play cannot overwrite the state of the
    // game that opens next.
    onBtnClose();
    tryOpenScreen<PopupGameRecycle>(State::RecycleGameStart, zorder::kOverPopup, Entrance::None);
}

void PopupMiniGameStart::onBtnBoxStack() {
    if (!canCollect()) return;
    onBtnClose();
    m_offer.hasPlaysLeft() ? PopupGameBoxStack::start() : MiniGameOffer::payInsteadOfGame();
}
