/*
 * Shows a small popup with the delivery time of an order and a button to dismiss it. The
 * constructor loads the script, during which createControl builds the background and hangs the
 * other parts on it, then adds the message. The button returns to the play state below.
 */
#include "game/screens/shop/PopupBeautyProductsNotice.h"

#include "game/screens/shop/UIBeautyProducts.h"

namespace {

constexpr float kStartScale = 0.4f;
// The scalings multiply: 0.4 * 3 = 1.2 overshoots, then 1.2 * 0.84 = 1.008 settles at about full
// size.
constexpr float kPopSeconds = 0.2f;
constexpr float kSwell = 3;
constexpr float kSettle = 0.84f;
constexpr Point kMessageOffset{0, 45};  // from the background's centre
constexpr TextStyle kMessageText{10, color::kWalnut};
constexpr TextStyle kOkText{12, color::kDarkBrown};

}  // namespace

// Whole minutes only: 150 seconds become 2.
PopupBeautyProductsNotice::PopupBeautyProductsNotice(int seconds) : m_minutes(seconds / 60) {
    takePanelTouches();
    load("UI_Resources/popup_L4.xml");
    startPolling();
    if (!m_background) return;
    addLabel(m_background, format("您訂購的美容材料 %s 後會送達。", UIBeautyProducts::deliveryTimeText(m_minutes)),
             kMessageText, m_background->getContentSize().center() + kMessageOffset, zorder::kLabel);
}

void PopupBeautyProductsNotice::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "sub_back") {
        m_background = uiutil::SpriteZamWithResource(resource);
        m_background->setAnchorPoint(kAnchorCenter);
        m_background->setPosition(ZamUtility::getPointCenterOfWindow());
        m_background->setScale(kStartScale);
        m_background->runAction(act::sequence({act::scaleBy(kPopSeconds, kSwell), act::scaleBy(kPopSeconds, kSettle)}));
        addChild(m_background);
    }
    // Everything else is a child of the background, so it moves and scales with the opening
    // animation. Elements that come before "sub_back" in the script are skipped.
    if (!m_background) return;
    for (const char* image : {"aniback", "ani", "title_notice"}) {
        if (id == image) m_background->addChild(uiutil::SpriteZamWithResource(resource));
    }
    if (id == "btn_popup") {
        m_ok = createSpriteButtonActionNotAddChild(id, {}, 10, kWhite);
        ZamUtility::setCenterAnchorPoint(m_ok);
        m_ok->setCallback(this, &PopupBeautyProductsNotice::onSelectOk);
        m_background->addChild(m_ok);
        addLabel(m_ok, "確認", kOkText, m_ok->getContentSize().center(), zorder::kLabel);
    }
}

void PopupBeautyProductsNotice::onSelectOk() {
    // Read before leaveScreen, so that closing cannot change the answer.
    const GAME_POPUP_STATE below = ZamUtility::getGameOldPopupState();
    leaveScreen();
    if (isPlayState(below)) ZamUtility::setGamePopupState(below);
}
