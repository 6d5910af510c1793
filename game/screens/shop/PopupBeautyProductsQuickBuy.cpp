/*
 * Shows the time left on a beauty-product delivery as text and a shrinking gauge, and offers to
 * finish or cancel it. The constructor looks up the product's full duration, loads the script and
 * calls showTime, which starts a one-second timer if the delivery is still under way. Each tick
 * lowers m_remaining and redraws. The two choices replace this popup with a
 * PopupBeautyProductsCbc, which does the asking and sending.
 */
#include "game/screens/shop/PopupBeautyProductsQuickBuy.h"

#include <algorithm>

#include "game/data/items/BeautyMtrlManager.h"
#include "game/screens/shop/PopupBeautyProductsCbc.h"

namespace {

constexpr TextStyle kButtonText{11, color::kDarkBrown};
constexpr TextStyle kTimeText{7, kWhite, kAnchorLeft};
constexpr TextStyle kValueText{10, color::kWalnut};
constexpr Point kValueOffset{-93, 82};  // from the window's centre
constexpr Point kTimeOffset{-167, -63};
constexpr Point kNameOffset{0, 108};  // from the background's centre
constexpr float kGemIconLeft = 7;

std::string twoDigits(int number) { return format(number < 10 ? "0%d" : "%d", number); }

}  // namespace

// Takes the larger units off each smaller one, so whole days are left out of the hours. For 3725
// seconds: 1 hour, 62 - 60 = 2 minutes and 5 seconds, shown as "01:02:05". Zero still reads
// "00:00:00"; only a negative count means delivered.
std::string PopupBeautyProductsQuickBuy::remainingText(int seconds) {
    if (seconds < 0) return "配送完成";
    const int hours = seconds / 3600 - 24 * (seconds / 86400);
    const int minutes = seconds / 60 - 60 * (seconds / 3600);
    return format("%s:%s:%s", twoDigits(hours), twoDigits(minutes), twoDigits(seconds % 60));
}

float PopupBeautyProductsQuickBuy::gaugeShare(int remaining, int total) {
    // The total is 0 for an unknown product, and this keeps it out of the division. Otherwise 90
    // of 120 seconds gives 0.75, and the clamp holds odd times within 0 and 1.
    if (total <= 0) return 0;
    return std::clamp(static_cast<float>(remaining) / static_cast<float>(total), 0.0f, 1.0f);
}

PopupBeautyProductsQuickBuy::PopupBeautyProductsQuickBuy(int remaining, int value)
    : m_remaining(remaining), m_value(value) {
    const BeautyMtrlData* product = BeautyMtrlManager::getInstance()->getItemByBpMtrl(value);
    // The table holds minutes, while the countdown runs in seconds.
    m_total = product ? product->minutes * 60 : 0;
    takePanelTouches();
    loadCentered("UI_Resources/order_pop.xml");
    // All three share one z-order, so the order of adding puts the gauge over its back and the
    // icon over both. Parts that the script lacks are skipped.
    for (Sprite* part : {m_gaugeBack, m_gauge, m_icon}) {
        if (part) addChild(part, zorder::kLabel);
    }
    // The window's centre in this popup's own coordinates. It has to be worked out after
    // loadCentered, which places the popup.
    const Point windowCentre = ZamUtility::getPointCenterOfWindow() - getPosition();
    if (m_background && product) {
        const Point centre = m_background->getContentSize().center();
        if (cZamSprite* picture = addImage(m_background, "UI_Resources/" + product->name, {})) {
            picture->setPosition(centre + Point(0, picture->getContentSize().height / 2 - 5));
        }
        edgeLetters(addLabel(m_background, product->name, {10, kWhite, kAnchorCenter, {373, 20}}, centre + kNameOffset,
                             zorder::kLabel));
    }
    if (m_buyNow) {
        addImage(m_buyNow, "UI_Resources/cash_m", {kGemIconLeft, m_buyNow->getContentSize().height / 2 - 1},
                 kAnchorLeft, zorder::kLabel);
    }
    addLabel(this, IntToStr(value), kValueText, windowCentre + kValueOffset, zorder::kLabel);
    m_time = addLabel(this, {}, kTimeText, windowCentre + kTimeOffset, zorder::kLabel);
    // Comes last, since it needs the gauge parts, m_total and the time label.
    showTime();
}

void PopupBeautyProductsQuickBuy::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "sub_pop") m_background = addSprite(*resource);
    if (id == "buyYes")
        m_buyNow = addButton(*resource, " 1的時候立即購買", kButtonText, &PopupBeautyProductsQuickBuy::onBuyYes);
    if (id == "buyNo")
        m_cancel = addButton(*resource, "注文を取り消す", kButtonText, &PopupBeautyProductsQuickBuy::onBuyNo);
    if (id == "close") {
        m_close = addButton(*resource, &PopupBeautyProductsQuickBuy::onClose);
        m_close->setMinTouchSize(30);
    }
    // Added once the script is loaded, in this order: back, gauge, icon.
    if (id == "gage_gift") m_gauge = uiutil::SpriteZamWithResource(resource);
    if (id == "gage_gift_back") m_gaugeBack = uiutil::SpriteZamWithResource(resource);
    if (id == "icon_gift") m_icon = uiutil::SpriteZamWithResource(resource);
}

// The gauge stands on its left end, so that it empties towards it.
void PopupBeautyProductsQuickBuy::showTime() {
    if (m_gauge && m_gaugeBack && m_gauge->getTexture()) {
        // The gauge is cropped, not scaled, so its picture is not squeezed. With a back 200 wide
        // and a share of 0.75 it shows 150, but never more than its texture's width.
        const float width = m_gaugeBack->getContentSize().width * gaugeShare(m_remaining, m_total);
        m_gauge->setTextureRect({0, 0, std::min(width, m_gauge->getTexture()->getContentSize().width),
                                 m_gauge->getTexture()->getContentSize().height});
    }
    setText(m_time, remainingText(m_remaining));
    // Once delivered, the gauge is removed and no timer is started, which also covers a popup
    // opened with a negative time.
    if (m_remaining < 0) {
        discard(m_gauge);
        return;
    }
    // showTime runs again on each tick; the flag makes sure the timer is scheduled only the first
    // time.
    if (!std::exchange(m_ticking, true)) schedule(&PopupBeautyProductsQuickBuy::timeTick, 1);
}

void PopupBeautyProductsQuickBuy::timeTick(float) {
    --m_remaining;
    showTime();
    // At 0 the clock still runs; the next tick brings -1, shows the delivered text and stops the
    // timer.
    if (m_remaining < 0) stopTimer();
}

// The timer stops first, so no tick comes while the popup is being replaced. The play state is put
// back before Confirm is set, because the confirmation returns to the old popup state only if that
// is a play state. Over any other state, this popup just closes.
void PopupBeautyProductsQuickBuy::openConfirmation(int kind) {
    stopTimer();
    const GAME_POPUP_STATE below = ZamUtility::getGameOldPopupState();
    leaveScreen();
    if (!isPlayState(below)) return;
    ZamUtility::setGamePopupState(below);
    auto* confirmation = make<PopupBeautyProductsCbc>(static_cast<POPUP_BP_TYPE>(kind), m_value);
    // The confirmation's constructor loads nothing, so this call must come before it is shown.
    confirmation->initPopup();
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::Confirm);
    showScreen(confirmation, GAME_POPUP_STATE::Confirm, zorder::kPopup, Entrance::PopIn);
}

void PopupBeautyProductsQuickBuy::onBuyYes() { openConfirmation(static_cast<int>(POPUP_BP_TYPE::BuyNow)); }

void PopupBeautyProductsQuickBuy::onBuyNo() { openConfirmation(static_cast<int>(POPUP_BP_TYPE::Cancel)); }

// Closes without a confirmation and sends no request, so the order is left as it is.
void PopupBeautyProductsQuickBuy::onClose() {
    stopTimer();
    const GAME_POPUP_STATE below = ZamUtility::getGameOldPopupState();
    leaveScreen();
    if (isPlayState(below)) ZamUtility::setGamePopupState(GAME_POPUP_STATE::Play);
}
