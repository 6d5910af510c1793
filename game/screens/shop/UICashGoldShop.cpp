/*
 * Draws one row of the cash shop from a catalogue record and marks the gem pack that the
 * first-purchase offer has reached. The row's kind chooses the layout script and filters its
 * elements, while the record's type chooses the fill overload, so kind and record have to match.
 * The script runs before fill, which may write on sprites that createControl has kept. After a
 * purchase, cashFirstBuyAfterSetting can turn a marked row back into an ordinary one.
 */
#include "game/screens/shop/UICashGoldShop.h"

#include <algorithm>

#include "game/data/player/ZamGameData.h"
#include "game/data/shop/AllCleanDataManager.h"
#include "game/data/shop/CashDataManager.h"
#include "game/data/shop/GoldDataManager.h"
#include "game/data/shop/PakageItemDataManager.h"
#include "game/scene/UIMain.h"
#include "game/screens/shop/ShopWidgets.h"

namespace {

constexpr int kWidth = 125;
// The kind's numeric value is the index, so the order must follow tCashShop, and a new kind needs
// an entry here.
constexpr std::array kScripts{"shop_cash_list_1", "shop_cash_list_1", "shop_cash_list_3", "shop_cash_list_2",
                              "shop_cash_list_bonus"};  // by kind
// Both tables are indexed through packIndex, which takes its limit from this one. The gold table
// must not be shorter, or a high row would read past its end.
constexpr std::array cashBonusRate{"0", "10", "12", "18", "22", "33"};
constexpr std::array goldBonusRate{"0", "5", "7", "12", "19", "20"};
constexpr int kTicketIcons = 3;
constexpr int kPackageIcons = 3;

constexpr Color kGemPriceColor{160, 21, 39};
constexpr Color kMonthlyPriceColor{64, 115, 18};
constexpr TextStyle kNameText = standing(13);
constexpr Point kNamePosition{62, 207};
constexpr Point kPackageNamePosition{80.5f, 209};
constexpr Point kRatePosition{85, 51};
constexpr Point kTicketIconPosition{13, 96.5f};
constexpr Point kPackageIconPosition{17.5f, 77.5f};

// From the centre of the box.
constexpr Point kIconOffset{0, 25};
constexpr Point kBadgeOffset{32, 60};
// From the middle of its lower edge, and from its lower-left corner.
constexpr Point kMoneyPriceOffset{-35, 17};
constexpr Point kGoldPriceOffset{-5, 17};
constexpr Point kTicketPriceOffset{0, 30};
constexpr Point kPackagePriceOffset{-30, 20};
constexpr Point kTagOffset{3, 140};

constexpr TextStyle priceText(Color color, Size box = {}, Align align = Align::Center) {
    return {14, color, kAnchorBottomLeft, box, align};
}

std::string imagePath(const std::string& name) { return format("UI_Resources/Image_CashGold/%s", name); }

std::string iconPath(const char* family, int index) {
    // Indexes count from 0 and the picture files from 1, so index 0 of "cash" is
    // cashstore_icon_cash_1.png.
    return imagePath(format("cashstore_icon_%s_%d.png", family, index + 1));
}

// A pack beyond the pictures looks like the last one.
int packIndex(int rowIndex) { return std::min<int>(rowIndex, cashBonusRate.size() - 1); }

// Gems and gold share a script.
bool isShownFor(const std::string& id, tCashShop kind) {
    // The yellow button belongs to gems alone and the pink one to every other kind. Elements not
    // named here are shown for all kinds.
    if (id == "txt_cash" || id == "btn_yellow") return kind == tCashShop::Gems;
    if (id == "txt_gold") return kind == tCashShop::Gold;
    return id != "btn_pink" || kind != tCashShop::Gems;
}

bool isFirstPurchasePack(const CashData_Qm& pack) {
    const int step = ZamGameData::sharedData()->getm_firstpayStep();
    // The mark is one ahead of the step: at step 1 it is on the pack with rowIndex 2. Past the
    // last step no pack has it.
    return step <= ZamGameData::kLastFirstPayStep && pack.rowIndex == step + 1;
}

}  // namespace

int UICashGoldShop::getItemWidth() { return kWidth; }

void UICashGoldShop::initDPBox(Record record, Point position) {
    m_record = record;
    setPosition(position);
    loadSprite();
}

void UICashGoldShop::loadSprite() {
    if (!beginLoading() || !load(format("UI_Resources/Xml/%s.xml", kScripts[static_cast<int>(m_kind)]))) return;
    // The type held in the record selects the overload. A null record leaves the bare layout,
    // without texts or prices.
    std::visit(
        [this](const auto* record) {
            if (record) fill(*record);
        },
        m_record);
}

void UICashGoldShop::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    // The box is kept to test touches against, and the rate caption because the monthly card
    // writes its total on it.
    if (id == "bg_box")
        m_box = addSprite(*resource);
    else if (id == "txt_rate")
        m_rateCaption = addSprite(*resource);
    else if (isShownFor(id, m_kind))
        addSprite(*resource);
}

Point UICashGoldShop::boxCentre() const { return getContentSize().center(); }

void UICashGoldShop::fill(const CashData_Qm& pack) {
    // The monthly card uses the same record type as the gem packs, so only the kind tells them
    // apart. It returns before the gem count, bonus and first-purchase tag.
    const bool monthly = m_kind == tCashShop::MonthlyCard;
    addLabel(this, format("NTD %s", pack.price), priceText(monthly ? kMonthlyPriceColor : color::kCaramel, {80, 20}),
             Point(boxCentre().x, 0) + kMoneyPriceOffset);
    if (monthly) return setSpriteInfo();

    const int index = packIndex(pack.rowIndex);
    addLabel(this, format("%d 寶石", pack.gems), kNameText, kNamePosition);
    initIcon("cash", index, cashBonusRate[index]);
    if (!isFirstPurchasePack(pack)) return;
    m_firstPurchaseTag = addImage(this, imagePath(format("cashbonus_tag_%d.png", pack.rowIndex)), kTagOffset,
                                  kAnchorBottomLeft, zorder::kLabel);
    // The tag takes the place of the usual bonus badge. The badge is hidden, not removed, so that
    // it can come back once the offer has moved on.
    setShown(m_bonusBadge, false);
}

void UICashGoldShop::fill(const GoldData_Qm& pack) {
    const int index = packIndex(pack.rowIndex);
    addLabel(this, format("%d 金幣", pack.gold), kNameText, kNamePosition);
    addLabel(this, IntToStr(pack.gemPrice), priceText(kGemPriceColor, {70, 20}, Align::Left),
             Point(boxCentre().x, 0) + kGoldPriceOffset);
    initIcon("gold", index, goldBonusRate[index]);
}

void UICashGoldShop::fill(const AllCleanData& ticket) {
    addLabel(this, ticket.name, kNameText, kNamePosition);
    addLabel(this, IntToStr(ticket.cost), priceText(kGemPriceColor), Point(boxCentre().x, 0) + kTicketPriceOffset);
    // Tickets past the third share its picture: rowIndex 5 is cut to 2, which is file number 3.
    addImage(this, iconPath("clean", std::min(ticket.rowIndex, kTicketIcons - 1)), kTicketIconPosition,
             kAnchorBottomLeft);
}

void UICashGoldShop::fill(const PakageItemData& package) {
    addLabel(this, package.name, kNameText, kPackageNamePosition);
    addLabel(this, IntToStr(package.cost_value), priceText(kGemPriceColor, {70, 20}),
             Point(boxCentre().x, 0) + kPackagePriceOffset);
    // The picture is drawn by lot from three, so the same package may look different when its row
    // is built again.
    addImage(this, iconPath("pbox", Random::below(kPackageIcons)), kPackageIconPosition, kAnchorBottomLeft);
}

void UICashGoldShop::initIcon(const char* family, int index, const char* rate) {
    addImage(this, iconPath(family, index), boxCentre() + kIconOffset);
    // The first pack has no bonus, so it gets no badge, though its rate of 0 is still written.
    if (index > 0)
        m_bonusBadge = addImage(this, imagePath(format("icon_%s_bonus", family)), boxCentre() + kBadgeOffset);
    addLabel(this, rate, standing(12), kRatePosition);
}

void UICashGoldShop::setSpriteInfo() {
    constexpr float kCondensed = 0.85f;
    // These texts are fixed and do not come from the record, so a change in the card's terms has
    // to be made here too. The numbers belong together: 15 a day for 28 days make the 420 below.
    addLabel(this, "毎日 15cash×28日", standing(9), {63.5f, 97.5f});
    // This label is a child of the caption sprite, so its position counts from the caption's
    // corner and not from the row's.
    if (Label* total = addLabel(m_rateCaption, "可獲得420cash", standing(11), {52.5f, 4.5f}))
        total->setScaleX(kCondensed);
    addLabel(this, "購入後馬上獲得", standing(10, {77, 76, 94}), {64, 61});
    addLabel(this, "50cash", standing(11, {110, 52, 119}), {79, 47});
}

void UICashGoldShop::cashFirstBuyAfterSetting() {
    // Only a gem pack ever gets the tag, so wherever a tag exists the record is a CashData_Qm and
    // not null. Rows without a tag, and the pack the offer still points to, stay as they are.
    if (!m_firstPurchaseTag || isFirstPurchasePack(*record<CashData_Qm>())) return;
    m_firstPurchaseTag->setVisible(false);
    setShown(m_bonusBadge, true);
    // Once the step is past the last one the whole offer is over, so its button leaves the main
    // menu as well.
    if (shopMainMenu() && ZamGameData::sharedData()->getm_firstpayStep() > ZamGameData::kLastFirstPayStep)
        shopMainMenu()->removeBtnFirstBuy();
}
