/*
 * Provides the answer button, headline, backdrop and closing step for the notices derived from it.
 * The state below is noted at construction, so close can return to it and wake the screen there.
 */
#include "game/screens/staff/StaffNotice.h"

#include "game/ui/CPopupEffectSprite.h"

StaffNotice::StaffNotice(GAME_POPUP_STATE state) : m_stateBelow(stateBelow(state)), m_state(state) {
    takePanelTouches();
}

void StaffNotice::createControl(UIResource* resource) {
    if (resource->id == "btn_yes") m_yes = addAnswerButton(*resource, &StaffNotice::onSelectYes, "確認", kButtonText);
}

void StaffNotice::addBurst() {
    constexpr int kBehind = -1;
    auto* burst = make<CPopupEffectSprite>();
    burst->CreateBgSprite();
    // The burst is placed by its offset from the window's centre, hence the subtraction.
    burst->setPosition(getContentSize().center() - ZamUtility::getPointCenterOfWindow());
    addChild(burst, kBehind);
}

void StaffNotice::addHeadline(const std::string& text) { createDefaultTTF(text, {265, 422}, 14, color::kWalnut); }

void StaffNotice::close() {
    closeTo(m_stateBelow);
    // A screen disabled while the notice was up would otherwise go on ignoring taps.
    if (auto* screen = ZamUtility::findScreen<ZamBaseLayer>(m_stateBelow)) screen->setControlEnable(true);
}
