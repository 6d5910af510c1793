#include "game/screens/legacy/small/PopupNotice.h"

namespace {

constexpr TextStyle kButtonText{11, color::kDarkBrown};
constexpr Point kNoticePosition{280, 192};  // on the design canvas
constexpr float kNoticeSize = 12;

}  // namespace

PopupNotice::PopupNotice() {
    takePanelTouches();
    load("UI_Resources/popup_S7.xml");
    setNotice();
    setPositionCenter();
    startPolling();
}

void PopupNotice::onEnter() {
    UIBase::onEnter();
    m_stateBelow = stateBelow(GAME_POPUP_STATE::SystemMessage);
}

void PopupNotice::createControl(UIResource* resource) {
    if (resource->id == "btn_yes") m_yes = addButton(*resource, "確認", kButtonText, &PopupNotice::onSelectYes);
}

void PopupNotice::setNotice() {
    createDefaultTTF("等級越高可雇用越多。", kNoticePosition, kNoticeSize, color::kWalnut);
}

// Over the employees panel, that panel listens again. Over any other screen the state below comes back too, so that
// the game is not left in the state of a popup that is gone.
void PopupNotice::onSelectYes() {
    closeTo(m_stateBelow);
    if (m_stateBelow != GAME_POPUP_STATE::Employees) return;
    if (auto* employees = ZamUtility::findScreen<ZamBaseLayer>(GAME_POPUP_STATE::Employees))
        employees->setControlEnable(true);
}
