/*
 * Shows one of two help pages from a shared layout, chosen by the mode, and returns to the screen
 * that the page belongs to.
 */
#include "game/screens/family/PopupBabyGuide.h"

constexpr TextStyle kConfirmText{14, color::kCaramel};

PopupBabyGuide::PopupBabyGuide(Mode mode) : m_mode(mode) {
    playEffect(Sound::Open);
    takePanelTouches();
    loadCentered("UI_Resources/Xml/baby7.xml");
}

void PopupBabyGuide::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    // Both pages have their resources in this layout, so only the pair of the current mode is
    // added.
    if (m_mode == Mode::Babies ? id == "baby_t" || id == "baby_s" : id == "rgame_t" || id == "rgame_s")
        addSprite(*resource);
    if (id == "btn_exit") m_confirm = addAnswerButton(*resource, &PopupBabyGuide::onBtnExit, "確 認", kConfirmText);
}

void PopupBabyGuide::onBtnExit() {
    playEffect(Sound::Close);
    closeTo(m_mode == Mode::Babies ? GAME_POPUP_STATE::BabyNote : GAME_POPUP_STATE::RecycleGame);
}
