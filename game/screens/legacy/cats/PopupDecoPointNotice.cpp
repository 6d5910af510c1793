/*
 * Shows a one-button notice with the number of decoration points needed, and hands control back to
 * the staff screen when it is dismissed. The constructor stores the number and then loads the
 * layout, during which createControl fills in the texts and the button.
 */
#include "game/screens/legacy/cats/PopupDecoPointNotice.h"

#include "game/screens/staff/UIEmployees.h"

namespace {

constexpr TextStyle kMessageText{12, color::kBrown, kAnchorBottom};
constexpr TextStyle kPointsText{12, {176, 37, 0}, kAnchorBottomLeft};
constexpr TextStyle kButtonText{11, color::kBrown, kAnchorBottomLeft};
constexpr Point kFirstLine{137, 122.5};
constexpr Point kSecondLine{137, 103.5};
constexpr Point kPointsPosition{27, 10};
constexpr Point kButtonTextPosition{27, 11.5};

}  // namespace

void PopupDecoPointNotice::constructorCommon() {
    // The current state has to be read before the next line replaces it, since onBtnYes returns to
    // it.
    m_stateBelow = ZamUtility::getGamePopupState();
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::SystemMessage);
    loadCentered("CH_UI_Resources/Xml/popup_decopoint.xml");
}

void PopupDecoPointNotice::createControl(UIResource* resource) {
    if (resource->id == "sp_main") {
        Sprite* body = addSprite(*resource);
        addLabel(body, "由於裝扮點數不足", kMessageText, kFirstLine);
        addLabel(body, "無法配置貓咪。", kMessageText, kSecondLine);
    } else if (resource->id == "sp_figure_box") {
        addLabel(addSprite(*resource), format("需要裝扮點數 %d ", m_pointsNeeded), kPointsText, kPointsPosition);
    } else if (resource->id == "btn_yes") {
        m_yes = addButton(*resource, &PopupDecoPointNotice::onBtnYes);
        addLabel(m_yes, "確 認", kButtonText, kButtonTextPosition);
    }
}

void PopupDecoPointNotice::onBtnYes() {
    closeTo(m_stateBelow);
    // The staff screen is looked up under the restored state. If none is found there, closing the
    // notice is all that happens.
    if (auto* employees = ZamUtility::findScreen<UIEmployees>(m_stateBelow)) employees->setControlEnable(true);
}
