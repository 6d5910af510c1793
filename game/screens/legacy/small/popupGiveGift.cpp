#include "game/screens/legacy/small/popupGiveGift.h"

#include "game/screens/legacy/HandBuilt.h"

namespace {

constexpr TextStyle kButtonText{13, {65, 45, 23}};
constexpr TextStyle kPlaceholderText{8, color::kWalnut};
// The bubble stands in the middle, its three lines over each other, and the button under it.
constexpr Point kBubbleOffset{0, 20};
constexpr Point kButtonOffset{0, -45};
constexpr float kLineStep = 14;

}  // namespace

popupGiveGift::popupGiveGift(int) {
    takePanelTouches();
    m_yes = hand_built::addButton(this, "UI_Resources/btn_popup.png", kWindowSize.center() + kButtonOffset,
                                  {this, &popupGiveGift::onGiveYes}, "確認", kButtonText);
    startPolling();
    setContentSize(kWindowSize);
    setPositionCenter();
}

void popupGiveGift::onEnter() {
    UIBase::onEnter();
    m_stateBelow = stateBelow(GAME_POPUP_STATE::Confirm);
}

bool popupGiveGift::load(const std::string& path) {
    const bool loaded = UIBase::load(path);
    const Point centre = kWindowSize.center() + kBubbleOffset;
    m_bubble = addImage(this, "UI_Resources/Image_UI_popup/bubble_empolyee", centre, kAnchorCenter, zorder::kPrompt);
    m_name = addLabel(this, "이름", kPlaceholderText, centre + Point(0, kLineStep), zorder::kPrompt);
    m_job = addLabel(this, "하는일", kPlaceholderText, centre, zorder::kPrompt);
    m_remaining = addLabel(this, "남은횟수or남은시간", kPlaceholderText, centre - Point(0, kLineStep), zorder::kPrompt);
    return loaded;
}

// Over any state, not only plain play, the state below comes back: else the game would be left in the state of a
// popup that is gone, and nothing would take a touch.
void popupGiveGift::onGiveYes() {
    unschedule(&popupGiveGift::timeTick);
    closeTo(m_stateBelow);
}
