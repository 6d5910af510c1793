/*
 * Draws one cell of the earlier clothes shop and turns plist rows into clothes records. A cell
 * gets its position and record first; loadSprite() then builds it once, as an item for sale, an
 * owned item or a free one for a new player. Selecting it adds a frame and, for an item on sale, a
 * buy button, which hands the record to the open shop.
 */
#include "game/screens/legacy/clothes/cCharacDP.h"

#include "game/data/player/ZamGameData.h"
#include "game/scene/GameScene.h"
#include "game/screens/legacy/HandBuilt.h"
#include "game/screens/legacy/clothes/GameSceneCharac.h"

namespace {

constexpr const char* kGoldIcon = "UI_Resources/gold_s";
constexpr const char* kGemIcon = "UI_Resources/cash_s";
constexpr const char* kPointsIcon = "UI_Resources/Image_UI_Popularity/decopop_icon_mini";

constexpr Color kFigureColor{108, 67, 67};
constexpr TextStyle kFigureText{10, kFigureColor, kAnchorBottomLeft};
constexpr TextStyle kLevelText{11, {255, 70, 70}, kAnchorBottomLeft};
constexpr TextStyle kCountText{10, kFigureColor, kAnchorCenter, {50, 12}, Align::Right};
constexpr TextStyle kBuyText{11};

constexpr Point kIconLift{0, 8};
constexpr Point kIconLiftOverPrice{0, 20};
constexpr Point kCostCaption{11, 12}, kPriceIcon{42, 12}, kPriceText{55, 12};
constexpr Point kEarnsCaption{11, 27}, kEarnsIcon{47, 27}, kEarnsText{61, 26};
constexpr Point kLockIcon{5, 7}, kLockText{31, 12};
constexpr Point kOwnedIcon{39, 12}, kOwnedText{53, 12}, kCountPosition{70, 105};
constexpr Point kFreeIcon{27, 12}, kFreeText{40, 11};
constexpr Point kBuyPosition{53, 100};

bool isNewPlayer() { return ZamUtility::getGameScenePtr()->isNewPlayer(); }

}  // namespace

ClothesRecord ClothesRecord::fromRow(const PlistRow& row) {
    const auto number = [&](const char* key) { return ZamUtility::valueForKeyInt(key, row); };
    // Keeps a missing value apart from a zero. A row with a Price of 0 has a price and shows the
    // figure 0, while a row without the key has none.
    const auto numberIfGiven = [&](const char* key) {
        return ZamUtility::valueForKey(key, row).empty() ? std::nullopt : std::optional(number(key));
    };
    return {.Kind = number("Kind"),
            .Type = number("Type"),
            .SubType = number("SubType"),
            .ItemName = ZamUtility::valueForKey("ItemName", row),
            .Price = numberIfGiven("Price"),
            .Cash = numberIfGiven("Cash"),
            .Level = number("Level"),
            .Popularity_Point = number("Popularity_Point"),
            .SEX = number("SEX"),
            .Block = ZamUtility::valueForKeyBool("Block", row),
            .isDefault = ZamUtility::valueForKeyBool("isDefault", row)};
}

void cCharacDP::initDPBox(int index, Point position) {
    m_index = index;
    setPosition(position);
}

// Has to be called before loadSprite(), which takes the icon name, the figures and the layout from
// these two.
void cCharacDP::setDBInfo(const ClothesRecord& record, ClothesTab mode) {
    m_record = record;
    m_mode = mode;
}

int cCharacDP::getItemKind() const {
    logLine("Select Item Kind -> %d", m_record.Kind);
    return m_record.Kind;
}

int cCharacDP::getItemType() const {
    logLine("Select Item Type -> %d", m_record.Type);
    return m_record.Type;
}

// For a new player nothing is for sale, even on the shop tab, so such a cell gets neither the
// price layout nor a buy button.
bool cCharacDP::isForSale() const { return m_mode == ClothesTab::Shop && !isNewPlayer(); }

void cCharacDP::loadSprite() {
    if (!beginLoading()) return;
    initUI();
    // Tested before the tab, because isForSale() is false for a new player and would lead to the
    // owned layout.
    if (isNewPlayer()) return initCreateModeSprite();
    isForSale() ? initShopSprite() : initInvenSprite();
}

void cCharacDP::initUI() {
    m_box = addImage(this, "Image_UI_charac/phone/box", {}, kAnchorBottomLeft);
    // Without the box there is no icon either, as the icon is its child and is centred by its
    // size. The figures are children of the cell and are still drawn.
    if (!m_box) return;
    m_box->setName("box");
    GenerateSpriteIcon();
}

void cCharacDP::GenerateSpriteIcon() {
    // An item on sale has up to two rows of figures at the bottom, so its icon is raised by 20 and
    // not by 8.
    const Point position = m_box->getContentSize().center() + (isForSale() ? kIconLiftOverPrice : kIconLift);
    m_box->addChild(make<DownloadedIcon>("/Icon/CharacItem", m_record.ItemName + ".png", position, kContentScale),
                    zorder::kIcon);
}

void cCharacDP::addFigure(const char* icon, Point iconCorner, const std::string& text, Point textCorner) {
    addImage(this, icon, iconCorner, kAnchorBottomLeft);
    addLabel(this, text, kFigureText, textCorner);
}

void cCharacDP::initShopSprite() {
    // Gold goes before gems. With a Price of 500 and a Cash of 20 the cell shows 500 beside the
    // gold icon.
    const std::optional<int> price = m_record.Price ? m_record.Price : m_record.Cash;
    // The lock takes the place of all the figures. An item of level 5 is locked at player level 4
    // and open at 5; an item without any price is never shown as locked.
    if (price && ZamGameData::sharedData()->getM_level() < m_record.Level) {
        addImage(this, "Image_UI/phone/lock_s", kLockIcon, kAnchorBottomLeft);
        addLabel(this, format("Lv%d 以上", m_record.Level), kLevelText, kLockText);
        return;
    }
    addImage(this, "Image_UI/phone/category/cost", kCostCaption, kAnchorBottomLeft);
    if (price) addFigure(m_record.Price ? kGoldIcon : kGemIcon, kPriceIcon, IntToStr(*price), kPriceText);
    // An item with a price shows its points from 1 upward. One without a price shows the row even
    // for 0 points.
    if (price && m_record.Popularity_Point < 1) return;
    addImage(this, "Image_UI/phone/category/earns", kEarnsCaption, kAnchorBottomLeft);
    addFigure(kPointsIcon, kEarnsIcon, IntToStr(m_record.Popularity_Point), kEarnsText);
}

void cCharacDP::initInvenSprite() {
    addFigure(kPointsIcon, kOwnedIcon, IntToStr(m_record.Popularity_Point), kOwnedText);
    // fromRow() does not fill EA, so the count has to be set on the record before it reaches the
    // cell.
    addLabel(this, format("x%d", m_record.EA), kCountText, kCountPosition);
}

void cCharacDP::initCreateModeSprite() { addFigure(kGoldIcon, kFreeIcon, "FREE", kFreeText); }

void cCharacDP::initBuySprite() {
    // Clears the old frame and button first, so selecting the same cell twice does not stack them.
    removeBuySprite();
    m_frame = addImage(this, "Image_UI_charac/phone/box_select", {}, kAnchorBottomLeft);
    // Owned and free items get the frame alone.
    if (!isForSale()) return;
    m_buy = hand_built::addButton(this, "Image_UI/phone/btn_category.png", kBuyPosition, {this, &cCharacDP::onbtnBuy},
                                  "購買", kBuyText);
}

void cCharacDP::removeBuySprite() {
    discard(m_frame);
    discard(m_buy);
}

void cCharacDP::onbtnBuy() {
    // The cell keeps no pointer to its shop and looks it up by popup state. If the shop is not
    // found, the tap does nothing.
    if (auto* shop = ZamUtility::findScreen<GameSceneCharac>(GAME_POPUP_STATE::ClothesShop)) shop->askToBuy(m_record);
}
