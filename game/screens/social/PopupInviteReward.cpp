/*
 * Shows one invitation reward as an icon with a line of text below it. The constructor loads the
 * layout, which fills the three part pointers through createControl, and then the kind selects
 * what is added. Gems and gold use the amount and ignore the id; both material kinds use the id,
 * each in its own catalogue, and ignore the amount.
 */
#include "game/screens/social/PopupInviteReward.h"

#include "game/data/items/MtrlManager.h"
#include "game/screens/shop/ShopWidgets.h"

constexpr Point kMessagePosition{122, 122}, kIconPosition{122, 105}, kValuePosition{122, 77.5};
constexpr float kIconWidth = 26;

PopupInviteReward::PopupInviteReward(TYPE_INVITE_REWARD kind, int id, int amount) {
    using enum TYPE_INVITE_REWARD;
    playEffect(Sound::Tap);
    loadCentered("UI_Resources/Xml/popup1.xml");
    addLabel(this, "友達を招待して報酬をゲットしよう！", {11, kWhite, kAnchorBottom}, kMessagePosition);
    if (kind == Gems) addReward(kSmallGemIcon, format("%d cash", amount));
    if (kind == Gold) addReward("UI_Resources/Image_ShopDeco/icon_bonus_gold", format("%d ゴールド", amount));
    if (kind == Material) addMaterial(MtrlManager::getInstance()->getItemByID(id));
    if (kind == CatMaterial) addMaterial(CatMtrlManager::getInstance()->getItemByID(id));
    if (m_background) layNoticeBoard(*this, *m_background, {m_background, m_notice, m_ok}, NoticeBoards::Normal);
}

void PopupInviteReward::createControl(UIResource* resource) {
    if (resource->id == "bg") m_background = addSprite(*resource);
    if (resource->id == "sp_notice") m_notice = addSprite(*resource);
    if (resource->id == "btn_one_ok") m_ok = addButton(*resource, &PopupInviteReward::onBtnOK);
}

void PopupInviteReward::addReward(const std::string& icon, const std::string& text) {
    shrinkToWidth(addImage(this, icon, kIconPosition), kIconWidth);
    addLabel(this, text, {11, color::kYellow, kAnchorBottom}, kValuePosition);
}

// An id that the catalogue does not know adds neither icon nor text. The text names one piece,
// whatever amount the constructor was given.
void PopupInviteReward::addMaterial(const CatMtrlData* material) {
    if (material) addReward(materialIcon(*material), format("%s 1つ", material->name));
}

// Goes back to FriendAdd by name, not to a remembered state.
void PopupInviteReward::onBtnOK() {
    playEffect(Sound::Close);
    BackToGamePlay();
    closeTo(GAME_POPUP_STATE::FriendAdd);
}
