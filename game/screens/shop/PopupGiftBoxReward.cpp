/*
 * Tells the player what was received, with a picture and a line of text. describeGift does both
 * jobs for furniture and materials, whose pictures come from the item tables, while createControl
 * picks the layout's own icon by kind. When all gifts were taken at once, one common icon and a
 * general text replace the details. Closing returns to the gift box, or to play if the box is
 * gone.
 */
#include "game/screens/shop/PopupGiftBoxReward.h"

#include "game/data/furniture/FurnituresManager.h"
#include "game/data/items/MtrlManager.h"
#include "game/screens/shop/PopupGiftBox.h"
#include "game/screens/shop/ShopWidgets.h"

// Pictures stand on this height and the text is placed below it, both as shares of the window's
// height.
constexpr float kIconHeightShare = 0.53f;
constexpr float kTextHeightShare = 0.43f;

PopupGiftBoxReward::PopupGiftBoxReward(eGIFT_KIND kind, int value, bool all)
    : m_kind(kind), m_value(value), m_all(all) {
    playEffect(Sound::Open);
    takePanelTouches();
    loadCentered("UI_Resources/Xml/pop_pbox.xml");
    const Size size = getContentSize();
    const std::string text = describeGift({size.center().x, size.height * kIconHeightShare});
    addLabel(this, text, {10, kWhite}, {size.center().x, size.height * kTextHeightShare});
}

void PopupGiftBoxReward::createControl(UIResource* resource) {
    // Only the icon with this id is accepted from the layout; the icons of the other kinds are
    // passed over.
    const std::string icon = m_all ? "sp_icon_all" : format("sp_icon%d", m_kind);
    if (resource->id == "sp_back" || resource->id == icon) addSprite(*resource);
    if (resource->id == "btn_ok") m_ok = addButton(*resource, &PopupGiftBoxReward::onBtnOK);
}

// As in the gift list, the value is an id for furniture and materials and an amount otherwise. An
// unknown id adds no picture and returns the fallback text.
std::string PopupGiftBoxReward::describeGift(Point iconPosition) {
    constexpr const char* kUnknown = "NO ITEM CHECK DB :P";
    if (m_all) return " 收到了 ";
    const std::string kind = GiftBoxManager::getTypeStrByType(m_kind);
    if (m_kind == eGIFT_KIND::Furniture) {
        const FurnitureData* piece = FurnituresManager::getInstance()->getItemByID(m_value);
        if (!piece) return kUnknown;
        // The anchor is set in the callback, where the icon is at hand; the material's picture
        // takes its anchor directly.
        addFurnitureIcon(this, m_value, iconPosition, [](Sprite& icon) { icon.setAnchorPoint(kAnchorBottom); });
        return format("收到了\n%s %s", piece->Name, kind);
    }
    if (m_kind == eGIFT_KIND::Material) {
        const MtrlData* material = MtrlManager::getInstance()->getItemByID(m_value);
        if (!material) return kUnknown;
        addImage(this, materialIcon(*material), iconPosition, kAnchorBottom);
        // No control character before the name: the font would draw it as a box.
        return format("收到了 %s", material->name);
    }
    return format("收到了%d %s", m_value, kind);
}

void PopupGiftBoxReward::onBtnOK() {
    BackToGamePlay();
    playEffect(Sound::Close);
}

// The box may have been closed while the reply was on its way.
void PopupGiftBoxReward::BackToGamePlay() {
    const bool overBox = ZamUtility::findScreen<PopupGiftBox>(GAME_POPUP_STATE::GiftBox);
    // The state must match the screen that is there, since the box's list and buttons respond only
    // in the GiftBox state.
    closeTo(overBox ? GAME_POPUP_STATE::GiftBox : GAME_POPUP_STATE::Play);
}
