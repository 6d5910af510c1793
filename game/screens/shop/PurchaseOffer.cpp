/*
 * Holds what the purchase offers share: the rule for how often they appear, their two buttons and
 * the start of a purchase. Each offer keeps a day and a view in the settings under its own keys;
 * isDueToday reads and renews that record, and storeView changes the view.
 */
#include "game/screens/shop/PurchaseOffer.h"

#include <ctime>

#include "game/data/player/ZamGameData.h"

constexpr int kLastLevelWithoutOffers = 6;

PurchaseOffer::PurchaseOffer() {
    playEffect(Sound::MysteryShop);
    takePanelTouches();
}

// Not a mere query: a yes also stores today's record, while a no leaves the settings as they were.
bool PurchaseOffer::isDueToday(const DailyKeys& keys) {
    if (ZamGameData::sharedData()->getM_level() <= kLastLevelWithoutOffers) return false;
    const std::time_t now = Clock::seconds();
    std::tm local{};
    localtime_r(&now, &local);
    DailyRecord record{settings().getInt(keys.day), settings().getInt(keys.view)};
    if (!passesDailyRule(record, local.tm_mday)) return false;
    settings().setInt(keys.day, record.day);
    settings().setInt(keys.view, record.view);
    settings().flush();
    return true;
}

// A view beyond Shown blocks the offer for the rest of its day. Hidden on the 5th, it is refused
// on the 5th; on the 6th the record becomes day 6 with Shown. Day 0 stands for no record yet and
// leaves the view alone.
bool PurchaseOffer::passesDailyRule(DailyRecord& record, int today) {
    if (record.day == today && record.view > static_cast<int>(View::Shown)) return false;
    if (record.day != 0) record.view = static_cast<int>(View::Shown);
    record.day = today;
    return true;
}

bool PurchaseOffer::isHidden(const DailyKeys& keys) {
    return settings().getInt(keys.view) > static_cast<int>(View::Shown);
}

void PurchaseOffer::storeView(const DailyKeys& keys, View view) {
    settings().setInt(keys.view, static_cast<int>(view));
    settings().flush();
}

void PurchaseOffer::createControl(UIResource* resource) {
    if (resource->id == "btnPurchase")
        m_buy = addButton(*resource, "現在立即購買", {12, color::kCaramel}, &PurchaseOffer::onSelectYes);
    if (resource->id == "btn_close") m_close = addButton(*resource, &PurchaseOffer::onClose);
}

void PurchaseOffer::buy(const PRODUCT_ID& product) {
    m_purchasing = true;
    storePurchase::begin(product);
}

void PurchaseOffer::poll(GAME_POPUP_STATE state, cUIButton* further) {
    // Once a purchase has begun, both buttons are released before polling, so that they do not act
    // again.
    if (m_purchasing) unselectButtons({m_buy, m_close});
    pollButtonsIn(state, {m_buy, m_close, further});
}

// Accepts the null that create returns for an offer not due, so callers can pass its result
// straight on.
bool showOffer(PurchaseOffer* offer, GAME_POPUP_STATE state) {
    if (!offer) return false;
    ZamUtility::setGamePopupState(state);
    showScreen(offer, state, zorder::kPopup, Entrance::PopIn);
    return true;
}
