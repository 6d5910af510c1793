/*
 * Builds the gift code popup and leaves typing and sending the code to the platform's keyboard
 * object. m_keyboardClosed decides whether a tap on the text field opens the keyboard or just
 * shows it again. The popup state steers the rest: the buttons are polled under Coupon, and
 * showing a result moves the state on to CouponResult.
 */
#include "game/app/options/GameSceneOptionNewCoupon.h"

#include "game/app/platform/ZMPManagerAndroid.h"

namespace {

constexpr const char* kTerms[] = {
    "- 輸入有效的禮物碼序號後，可立即領取獎勵。",
    "- 各禮物碼皆有使用次數限制及有效期限。",
    "- 使用禮物碼領取的寶石和道具無法退費。",
    "- 獎勵將會於10分鐘以內發送至您的信箱。",
};
constexpr Point kFirstTerm{32, 125};
constexpr float kTermSpacing = 17;
constexpr Point kCaptionPosition{42, 11};

MobileZamImplAndroid* keyboard() { return ZMPManagerAndroid::getInstance()->velora(); }

}  // namespace

GameSceneOptionNewCoupon::GameSceneOptionNewCoupon() {
    loadCentered("CH_UI_Resources/Xml/popup_coupon.xml");
    // A button is still null here when the layout has no control with its id.
    for (cUIButton* button : {m_confirm, m_close})
        if (button) button->setLabelPosition(kCaptionPosition, kAnchorBottom);
    addLabel(m_panel, "輸入禮物碼序號", {14, {71, 89, 99}, kAnchorBottom}, {169, 263});
    addLabel(m_panel, "請務必閱讀！", {13, {0, 64, 104}, kAnchorBottomLeft}, {32, 146});
    // The position is that of the first term and drops by 17 for each further one, so the four lie
    // at y 125, 108, 91 and 74.
    Point position = kFirstTerm;
    for (const char* term : kTerms) {
        addLabel(m_panel, term, {12, {112, 130, 141}, kAnchorBottomLeft}, position);
        position.y -= kTermSpacing;
    }
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::Coupon);
}

void GameSceneOptionNewCoupon::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "mainPopup") m_panel = addSprite(*resource);
    if (id == "textField") m_textField = addPlainButton(*resource, &GameSceneOptionNewCoupon::onTextField);
    if (id == "btn_yes")
        m_confirm = addButton(*resource, "確認", {14, {121, 55, 11}}, &GameSceneOptionNewCoupon::onBtnConfirm);
    if (id == "btn_no")
        m_close = addButton(*resource, "關閉", {14, color::kCaramel}, &GameSceneOptionNewCoupon::onBtnClose);
}

void GameSceneOptionNewCoupon::onTextField() {
    // The exchange reads and clears the flag in one step: the first tap after a close goes on to
    // open the coupon keyboard, while later taps end here.
    if (!std::exchange(m_keyboardClosed, false)) return keyboard()->ShowKeyBoard();
    ZMPManagerAndroid::getInstance()->setEditStep(eEDIT_STEP_COUPON);
    keyboard()->OpenKeyBoardCoupon();
}

void GameSceneOptionNewCoupon::onBtnConfirm() {
    playEffect(Sound::Tap);
    keyboard()->SendCoupon();
}

void GameSceneOptionNewCoupon::viewRewardPopup(bool skipResult) {
    // The result appears only while this popup is the current one. Since the state then changes, a
    // second call shows no second result.
    if (!skipResult && ZamUtility::getGamePopupState() == GAME_POPUP_STATE::Coupon) {
        showSystemPopup(SystemPopup::CouponResult);
        ZamUtility::setGamePopupState(GAME_POPUP_STATE::CouponResult);
    }
    m_keyboardClosed = true;
    keyboard()->CloseKeyBoard();
}

void GameSceneOptionNewCoupon::onBtnClose() {
    playEffect(Sound::Close);
    keyboard()->CloseKeyBoard();
    closeBackTo(GAME_POPUP_STATE::Options);
}
