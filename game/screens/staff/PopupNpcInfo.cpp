/*
 * Shows one NPC's introduction over whichever popup state opened it. The constructor looks the
 * record up first, because loading the script calls createControl, which fills the card as soon as
 * the "sub_bg" background arrives. The OK button then plays a sound and returns to the opener's
 * state.
 */
#include "game/screens/staff/PopupNpcInfo.h"

#include "game/data/staff/NpcManager.h"
#include "game/screens/shop/ShopWidgets.h"

namespace {
constexpr TextStyle kNameText{10};
constexpr Point kNamePosition{72, 9};
constexpr TextStyle kLineText = standing(11, {51, 62, 64});
constexpr Point kFirstLine{150, 100};
constexpr float kLineStep = 13;
constexpr Point kPortraitPosition{147.5, 231};
constexpr float kPortraitScale = 0.45f;
}  // namespace

PopupNpcInfo::PopupNpcInfo(int npcId, GAME_POPUP_STATE opener)
    : m_pNpcRecord(NpcManager::getInstance()->getItemByNpcID(npcId)), m_opener(opener) {
    playEffect(Sound::Tap);
    takePanelTouches();
    loadCentered("UI_Resources/Xml/my_character_info.xml");
}

void PopupNpcInfo::createControl(UIResource* resource) {
    if (resource->id == "sub_bg") introduce(addSprite(*resource, 1));
    if (resource->id == "btn_ok") m_pBtnOk = addButton(*resource, &PopupNpcInfo::BackToGamePlay);
}

void PopupNpcInfo::introduce(Node* nameplate) {
    // An id without a record leaves the card blank, though its OK button still works.
    if (!m_pNpcRecord) return;
    addLabel(nameplate, m_pNpcRecord->introduce_nm, kNameText, kNamePosition);
    for (Point position = kFirstLine; const std::string& line : m_pNpcRecord->introduce_desc) {
        addLabel(this, line, kLineText, position);
        // Lines run downwards: the first sits at y 100, the second at 87, the third at 74.
        position.y -= kLineStep;
    }
    Sprite* portrait = addImage(this, "UI_Resources/Image_Quest/" + m_pNpcRecord->introduce_img, kPortraitPosition);
    if (portrait) portrait->setScale(kPortraitScale);
}

void PopupNpcInfo::loopCheckTouched(float) { pollButtonsIn(GAME_POPUP_STATE::SystemMessage, {m_pBtnOk}); }

void PopupNpcInfo::BackToGamePlay() {
    playEffect(Sound::Close);
    closeTo(m_opener);
}
