/*
 * Offers the gem pack for the player's current first-purchase step, with a tick to hide the offer
 * for the day. showIfDue checks the step and the place, and create checks whether it was already
 * shown or hidden. Closing stores the tick and moves on to the monthly card.
 */
#include "game/screens/shop/PopupFirstBuyEvent.h"

#include <algorithm>

#include "game/data/player/ZamGameData.h"
#include "game/screens/shop/PopupMonthlyCashBuy.h"

constexpr TextStyle kCheckText{10, {51, 51, 80}, kAnchorBottomLeft};
constexpr Point kCheckTextPosition{124, 44};
constexpr int kCheckTouchSize = 30;

// A forced offer skips both checks. Otherwise null means that none is due, and showIfDue hands
// that null straight to showOffer.
PopupFirstBuyEvent* PopupFirstBuyEvent::create(bool forced) {
    return forced || (!_wasShown && isDueToday(kKeys)) ? make<PopupFirstBuyEvent>() : nullptr;
}

bool PopupFirstBuyEvent::showIfDue() {
    const ZamGameData& player = *ZamGameData::sharedData();
    return player.getm_firstpayStep() <= ZamGameData::kLastFirstPayStep && player.m_place == Place::Home &&
           showOffer(create(false), GAME_POPUP_STATE::FirstBuyOffer);
}

// The step picks the picture and the pack, so it is clamped even for a forced offer, which
// bypasses showIfDue.
PopupFirstBuyEvent::PopupFirstBuyEvent()
    : m_step(std::clamp(ZamGameData::sharedData()->getm_firstpayStep(), 0, ZamGameData::kLastFirstPayStep)) {
    _wasShown = true;
    loadCentered("UI_Resources/Xml/notice_step.xml");
    addLabel(this, "今天不再顯示", kCheckText, kCheckTextPosition);
}

void PopupFirstBuyEvent::createControl(UIResource* resource) {
    PurchaseOffer::createControl(resource);
    // The layout counts steps from 1: at m_step 0 only step1 gets a sprite.
    if (resource->indexIn("step%d") == m_step + 1) addSprite(*resource);
    if (resource->id == "icon_check") {
        m_check = addButton(*resource, &PopupFirstBuyEvent::onBtnDisableToday);
        m_check->setMinTouchSize(kCheckTouchSize);
        setChecked(isHidden(kKeys));
        if (!isChecked()) storeView(kKeys, View::Shown);
    }
}

void PopupFirstBuyEvent::setChecked(bool checked) { m_check->setOpacity(checked ? kOpaque : 0); }

void PopupFirstBuyEvent::onSelectYes() {
    ZamGameData::sharedData()->set_StateFirstBuy(true);
    // The pack index is one past the step: step 0 buys kGemPacks[1].
    buy(storePurchase::kGemPacks[m_step + 1]);
}

void PopupFirstBuyEvent::onClose() {
    playEffect(Sound::OfferClose);
    storeView(kKeys, isChecked() ? View::HiddenToday : View::Shown);
    // Play is restored before the next offer brings in its own state.
    closeTo(GAME_POPUP_STATE::Play);
    showOffer(PopupMonthlyCashBuy::create(false), GAME_POPUP_STATE::MonthlyCard);
}
