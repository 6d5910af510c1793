/*
 * Draws one material box and reports taps on it. setMaterial only stores the data, so it has to
 * come before loadSprite, which builds the box, icon, name and either a count or a price. Touches
 * are tested against the box sprite, so an item that has not been loaded can't be hit.
 */
#include "game/screens/legacy/shops/CPannelMTRLDP.h"

#include <sstream>

namespace {

constexpr float kTouchMargin = 5;
constexpr Point kIconAt{58, 54};
constexpr float kNameAbove = 47;
constexpr Point kPriceIconAt{44, 18};
constexpr Point kPriceAt{56, 18};
constexpr Point kCountAt{58, 16};
constexpr TextStyle kNameText{9, kWhite};
constexpr TextStyle kPriceText{11, color::kPlum, kAnchorLeft};
constexpr TextStyle kCountText{11, color::kPlum};

std::string textOf(int number) {
    std::ostringstream text;
    text << number;
    return text.str();
}

}  // namespace

void CPannelMTRLDP::setMaterial(int id, const PlistRow& row, Row kind, int amount, int goldPrice) {
    m_id = id;
    m_row = row;
    m_kind = kind;
    m_amount = amount;
    m_goldPrice = goldPrice;
}

// Both prices come from the table row and not from the figures given to setMaterial, so they match
// the price on the box only if the caller passed the same ones.
int CPannelMTRLDP::getItemNeedCash() const { return ZamUtility::valueForKeyInt("buyCash", m_row); }
int CPannelMTRLDP::getItemNeedGold() const { return ZamUtility::valueForKeyInt("buyGold", m_row); }

void CPannelMTRLDP::loadSprite() {
    if (!beginLoading()) return;
    Sprite* box = addImage(this, "Image_UI/phone/npc_box", {}, kAnchorBottomLeft);
    m_box = box;
    if (!box) return;
    const Size size = box->getContentSize();
    // The icon is centred on the box's real width, at a fixed height of 54; the name goes 47 above
    // it, at 101.
    const Point icon{size.width / 2, kIconAt.y};
    m_icon = addImage(box, "Mtrl/" + ZamUtility::valueForKey("ImageName", m_row), icon);
    addLabel(box, ZamUtility::valueForKey("m_nm", m_row), kNameText, icon + Point(0, kNameAbove));

    // An owned material shows its count alone and leaves before the price icon is made.
    if (m_kind == Row::Owned) {
        m_text = addLabel(box, format("%s個", textOf(m_amount)), kCountText, kCountAt);
        return;
    }
    const bool inGold = m_kind == Row::Gold;
    m_priceIcon = addImage(box, inGold ? "Image_UI/phone/gold" : "Image_UI/phone/cash", kPriceIconAt);
    // m_amount is the gem price here; gold has its own field.
    m_text = addLabel(box, textOf(inGold ? m_goldPrice : m_amount), kPriceText, kPriceAt);
}

// A little beyond the box, so that a finger at its edge still counts.
bool CPannelMTRLDP::touchEndedWithLocation(Point point) {
    Sprite* box = m_box.get();
    if (!box || m_bReleased) return false;
    Rect area = box->worldBox();
    // The corner moves out by 5 and each side grows by 10, which leaves 5 on every edge: a box of
    // 116 by 100 is tested as 126 by 110.
    area = {area.origin() - Point(kTouchMargin, kTouchMargin),
            {area.size().width + 2 * kTouchMargin, area.size().height + 2 * kTouchMargin}};
    if (!area.contains(point)) return false;
    onCallFn();
    return true;
}
