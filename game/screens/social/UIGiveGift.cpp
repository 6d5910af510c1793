/*
 * Fills one cell of a gift list from the gift catalogue and the player's gift inventory. initDPBox
 * stores the id and the catalogue entry before loadSprite runs, because the texts need both. The
 * sprites that createControl keeps while the layout loads are used afterwards for the amount label
 * and the selection mark.
 */
#include "game/screens/social/UIGiveGift.h"

#include "game/data/staff/NpcGifts.h"

namespace {

constexpr Color kNameColor{213, 213, 213};
constexpr Color kAmountColor{101, 70, 35};
constexpr Point kIconPosition{20, 40};
constexpr Point kNamePosition{28, 200};  // on the design canvas
constexpr Point kAmountPosition{5, 20};  // on the box

}  // namespace

void UIGiveGift::initDPBox(const InvenNpcGiftInfo& held, Point position) {
    m_giftId = held.id;
    m_gift = NpcGiftManager::getInstance()->getItemByID(held.id);
    setPosition(position);
    loadSprite();
}

int UIGiveGift::getAmount() const {
    const InvenNpcGiftInfo* held = NpcGiftInven::getInstance()->get(m_giftId);
    // Looked up by id at each call, so a gift that has left the inventory counts as 0.
    return held ? held->amount : 0;
}

void UIGiveGift::createControl(UIResource* resource) {
    if (resource->id == "bg_box") m_box = addSprite(*resource);
    if (resource->id == "sel_img") {
        m_selection = addSprite(*resource, zorder::kLabel);
        m_selection->setVisible(false);
    }
}

void UIGiveGift::loadSprite() {
    // Without a catalogue entry the layout is loaded but gets no name, picture or amount.
    if (!beginLoading() || !load("UI_Resources/gift_box.xml") || !m_gift) return;
    createDefaultTTF(m_gift->CollectItemName, {50, 9}, Align::Center, kNamePosition, 9, kNameColor);
    addImage(this, "UI_Resources/NpcGift/" + m_gift->CollectItemImg, kIconPosition, kAnchorBottomLeft);
    if (m_box) {
        addLabel(m_box.get(), format("%d個", getAmount()), {10, kAmountColor, kAnchorBottomLeft, {70, 20}},
                 kAmountPosition);
    }
}

void UIGiveGift::setSelVisible(bool visible) { setShown(m_selection.get(), visible); }
