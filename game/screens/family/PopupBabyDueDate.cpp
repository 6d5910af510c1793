/*
 * Counts down to the day a baby can be fetched and sells the remaining wait for gems. Whoever
 * opens the popup supplies the time through setSecondsLeft(); a tick each second then lowers it
 * and refreshes both the text and the price. Buying leads on to CPopupGetBaby with its instant
 * flag set, and the price here serves for display and for the check of the player's gems.
 */
#include "game/screens/family/PopupBabyDueDate.h"

#include <algorithm>

#include "game/data/player/ZamRuleData.h"
#include "game/screens/family/CPopupGetBaby.h"
#include "game/screens/family/FamilyWidgets.h"

namespace {
constexpr int kSecondsPerGem = 2400;
constexpr Point kMostlyRight{0.9f, 0.5f};
constexpr TextStyle kTimerText{11, color::kDusk};
constexpr TextStyle kOfferText{11, kWhite, kMostlyRight};
constexpr TextStyle kPriceText{12, {140, 39, 63}, kMostlyRight};
constexpr Point kTimerShares{0.5f, 0.35f};
constexpr Point kPriceShares{0.85f, 0.5f};
}  // namespace

PopupBabyDueDate::PopupBabyDueDate(int furnitureKey) : m_furnitureKey(furnitureKey) {
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::NewbornRoom);
    const std::vector<int> rule = splitInts(ZamRuleData::sharedData()->baby_instant, ",");
    // The second number of the rule is the lowest price. If the rule has fewer than two, the
    // minimum stays 0.
    if (rule.size() > 1) m_lowestPrice = rule[1];
    takePanelTouches();
    loadCentered("UI_Resources/Xml/baby6.xml");
    schedule(&PopupBabyDueDate::timeTick, 1);
}

void PopupBabyDueDate::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_Close") m_close = addButton(*resource, &PopupBabyDueDate::BackToGamePlay);
    if (id == "newborn_room") {
        Sprite* room = addSprite(*resource);
        // A placeholder text until the first tick, one second after opening.
        m_timer = addLabel(room, format("嬰兒在新生兒室!\n %s後就可以領回", "00時:00分:00秒"), kTimerText,
                           pointOf(room, kTimerShares));
    }
    if (id == "offer") {
        Sprite* offer = addSprite(*resource);
        addLabel(offer, "讓我照顧吧", kOfferText, pointOf(offer, kAnchorCenter));
    }
    if (id == "btn_BuyNow") {
        m_buyNow = addButton(*resource, &PopupBabyDueDate::onBtnBuyNow);
        m_priceLabel = addLabel(m_buyNow, "", kPriceText, pointOf(m_buyNow, kPriceShares));
    }
}

// Rounds up to whole gems, one for every 2400 seconds begun, and never goes below the minimum.
// 7200 seconds cost 3 gems and 7201 cost 4; with a lowest price of 5 both cost 5.
int PopupBabyDueDate::instantPrice(long long secondsLeft, int lowestPrice) {
    return std::max(static_cast<int>((secondsLeft + kSecondsPerGem - 1) / kSecondsPerGem), lowestPrice);
}

// The time left and the price follow from the first tick on; until then the price is the fixed one and its label
// stays empty.
void PopupBabyDueDate::timeTick() {
    --m_secondsLeft;
    setText(m_timer, format("嬰兒在新生兒室! \n %s後就可以領回", TimeLeft(m_secondsLeft).inWords()));
    // Once the time is up the price keeps its last value, while the text stays at zeros because
    // TimeLeft clamps a negative span.
    if (m_secondsLeft >= 1) m_price = instantPrice(m_secondsLeft, m_lowestPrice);
    setText(m_priceLabel, IntToStr(m_price));
}

void PopupBabyDueDate::onBtnBuyNow() {
    // With too few gems, declining the offer closes this popup too, as does accepting it.
    if (!canAffordGems(m_price)) return offerGemsInsteadOf(this, {this, &PopupBabyDueDate::BackToGamePlay});
    BackToGamePlay();
    showScreen(make<CPopupGetBaby>(m_furnitureKey, true), GAME_POPUP_STATE::BabyAdoption, zorder::kPopup);
}
