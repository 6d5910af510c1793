/*
 * Decides when the monthly card may be offered, marks it as selected while it is being bought, and
 * hides it for the day once closed.
 */
#include "game/screens/shop/PopupMonthlyCashBuy.h"

#include "game/data/player/ZamGameData.h"

PopupMonthlyCashBuy* PopupMonthlyCashBuy::create(bool forced) {
    const bool neverPaid = ZamGameData::sharedData()->getm_firstpayStep() <= 0;
    // The order matters: isDueToday also records the day, so it must run only for an unforced
    // offer to a player who has never paid.
    return forced || (neverPaid && isDueToday(kKeys)) ? make<PopupMonthlyCashBuy>() : nullptr;
}

void PopupMonthlyCashBuy::onSelectYes() {
    ZamGameData& player = *ZamGameData::sharedData();
    // While a card is still running, the button does nothing.
    if (player.getm_iMonthlyRemain() >= 1) return;
    player.setm_bSelectMonthlyCash(true);
    buy(storePurchase::kMonthlyCard);
}

void PopupMonthlyCashBuy::onClose() {
    playEffect(Sound::OfferClose);
    closeTo(GAME_POPUP_STATE::Play);
    storeView(kKeys, View::HiddenToday);
    ZamGameData::sharedData()->setm_bSelectMonthlyCash(false);
}
