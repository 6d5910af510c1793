/*
 * Draws the cells of the shop's list: one kind for a piece of furniture, one for a floor
 * extension, over a common base that keeps the selection frame. A cell is made in two stages:
 * initDPBox gives it data and a position, and loadSprite later loads the layout, whose resources
 * createControl filters by that data, before setDPBox adds the labels. The data must therefore be
 * set before loading, while the selection may change before or after it.
 */
#include "game/screens/legacy/deco/UIDecoShopNewDP.h"

#include "game/data/player/ZamGameData.h"

namespace {

constexpr TextStyle kNameText{9, {141, 70, 13}, kAnchorBottomLeft, {95, 23}};
constexpr Point kNamePosition{6, 3.5};
constexpr float kKindNameDrop = 24;
constexpr Point kIconShift{-1.5, 2};
constexpr float kIconScale = 0.88f;
constexpr float kFlickerFade = 0.3f;
constexpr float kFlickerHold = 0.4f;

constexpr Color kPriceColor{112, 58, 14};
constexpr TextStyle kHeartSizeText{11, {230, 73, 140}, kAnchorBottom};
constexpr TextStyle kGemSizeText{11, {51, 164, 196}, kAnchorBottom};
constexpr TextStyle kLockText{11, {255, 248, 150}, kAnchorBottomLeft, {60, 27}};
constexpr TextStyle kHeartPriceText{11, kPriceColor, kAnchorBottomLeft};
constexpr TextStyle kGemPriceText{11, kPriceColor, kAnchorBottom};
constexpr Point kSizePosition{53, 75}, kLockPosition{24, 31};
constexpr Point kHeartPrice{67, 8}, kDecoPoints{26, 8}, kGemPrice{61, 8};

// Stands in for a null record, so the other methods can read m_record without a test. Its kNoId
// makes setDPBox leave out the icon.
const FurnitureData& noFurniture() {
    static const FurnitureData none{.ObjectNum = kNoId, .Name = "アイテムなし"};
    return none;
}

}  // namespace

// The flag is stored as well as shown, because a cell can be selected before its layout is loaded;
// createControl then applies it to the new frame.
void DecoShopNewCell::setSelectVisible(bool selected) { setShown(m_frame, m_selected = selected); }

void DecoShopNewCell::createControl(UIResource* resource) {
    if (resource->id == "btn_box") m_box = addSprite(*resource);
    if (resource->id == "select_box") setShown(m_frame = addSprite(*resource), m_selected);
}

void UIDecoShopNewDP::initDPBox(const FurnitureData* record, Point position, int key) {
    m_record = record ? record : &noFurniture();
    m_key = key;
    setPosition(position);
}

void UIDecoShopNewDP::createControl(UIResource* resource) {
    DecoShopNewCell::createControl(resource);
    if (resource->id == "select_box_flicker") setShown(m_flicker = addSprite(*resource), false);
    // The numbering is crossed: grade 2 shows mark 1 and grade 1 shows mark 2. Other grades show
    // neither.
    if (resource->id == "sp_mark_1") setShown(addSprite(*resource), m_record->Grade == 2);
    if (resource->id == "sp_mark_2") setShown(addSprite(*resource), m_record->Grade == 1);
}

void UIDecoShopNewDP::loadSprite() {
    if (beginLoading() && load("CH_UI_Resources/Xml/furnitureshop_sub_list.xml")) setDPBox();
}

void UIDecoShopNewDP::setDPBox() {
    if (m_record->ObjectNum != kNoId) initIcon();
    addLabel(this, m_record->Name, kNameText, kNamePosition);
    addLabel(this, m_record->kind_name, kNameText, {kNamePosition.x, getContentSize().height - kKindNameDrop},
             zorder::kOverIcon);
}

void UIDecoShopNewDP::initIcon() {
    addFurnitureIcon(this, m_record->ImgNum, getContentSize().center() + kIconShift, kIconScale);
}

void UIDecoShopNewDP::setSelectFlickerVisible(bool flickers) {
    if (!m_flicker) return;
    m_flicker->setVisible(flickers);
    m_flicker->stopAllActions();
    if (!flickers) return;
    m_flicker->runAction(act::forever(act::sequence({act::fadeIn(kFlickerFade), act::fadeTo(kFlickerHold, kOpaque),
                                                     act::fadeOut(kFlickerFade), act::fadeTo(kFlickerHold, 0)})));
}

void UIDecoShopNewExtendDP::initDPBox(const PlistTable& rows, Point position, int index) {
    m_row = rows[index];
    setPosition(position);
}

bool UIDecoShopNewExtendDP::isNextShopLevel() const {
    return number("ShopLevel") == ZamGameData::sharedData()->m_mapExtendLevel + 1;
}

// Reaching the required level is enough: at level 10 a row that asks for 10 is open, one that asks
// for 11 is locked.
bool UIDecoShopNewExtendDP::isLevelLimit() const { return ZamGameData::sharedData()->getM_level() < number("level"); }

void UIDecoShopNewExtendDP::createControl(UIResource* resource) {
    DecoShopNewCell::createControl(resource);
    const std::string& id = resource->id;
    if (isLevelLimit() && (id == "unable_box" || id == "icon_lock")) addSprite(*resource);
    // A row is priced either in hearts, with the decoration points beside them, or in cash, so
    // just the icons of its own currency are created. setDPBox makes the same choice for the
    // labels.
    if (costsHearts() ? id == "sp_deco" || id == "sp_heart" : id == "sp_cash") addSprite(*resource);
}

void UIDecoShopNewExtendDP::loadSprite() {
    if (beginLoading() && load("CH_UI_Resources/Xml/furnitureshop_sub_list_expand.xml")) setDPBox();
}

void UIDecoShopNewExtendDP::setDPBox() {
    addLabel(this, format("%dX%d", getInfoX(), getInfoY()), costsHearts() ? kHeartSizeText : kGemSizeText,
             kSizePosition);
    if (isLevelLimit()) addLabel(this, format("レベル %dに 購入可能", number("level")), kLockText, kLockPosition);
    if (costsHearts()) {
        addLabel(this, priceText(), kHeartPriceText, kHeartPrice);
        addLabel(this, IntToStr(getDecoPoint()), kHeartPriceText, kDecoPoints);
    } else {
        addLabel(this, priceText(), kGemPriceText, kGemPrice);
    }
}

// A locked row ignores the tap, so its command does not run and it cannot become the selected
// extension.
bool UIDecoShopNewExtendDP::touchEndedWithLocation(Point point) {
    return !isLevelLimit() && DecoShopNewCell::touchEndedWithLocation(point);
}
