/*
 * Runs the material shop, with a tab for the store and one for the player's own materials. A tab
 * change rebuilds the picker, and the picker's row decides what setDPList shows: the day's sale
 * boxes or a scrolling list of cells. Taps on either end in offer, which opens the confirmation
 * and keeps the material in m_buyBucket. The confirmation then calls onPopupBuyMtrl to send the
 * purchase, and the reply comes back through recvMsg_BuyMtrl or failMsg_BuyMtrl.
 */
#include "game/screens/shop/UIMtrl.h"

#include <span>

#include "game/data/items/MtrlInven.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/requests/ZamSendDataMtrl.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/shop/PopupBuyLmtrl.h"
#include "game/screens/shop/PopupChargeCash.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/ui/CStorePicker.h"
#include "game/ui/VerticalLists.h"
#include "game/ui/cUICustomScroll.h"

namespace {

// One row of the picker. The kind of the first row is never used for a lookup: in the store that
// row shows the sale boxes, and the owned tab leaves it out.
struct Category {
    const char* caption;
    eLMTRL_KIND kind;
};

// The store has them all; what is owned has no sale.
constexpr std::array<Category, 7> kCategories{
    {{"今天的材料", kAnyValue}, {"全部", kAnyValue}, {"剪髮", 0}, {"染髮", 1}, {"燙髮", 2}, {"化妝", 3}, {"美甲", 4}}};
// Indexed by Mtrl_TAB, as kTabCaptions is, so the order must follow the enum.
constexpr std::array desc_lmtrl_tab{"商店", "我的道具"};

constexpr Rect kListArea{95, -5, 371, 249};
constexpr int kVisibleColumns = 2;
constexpr int kCellsPerColumn = 2;
constexpr int kCellWidth = 124;
// The y of a cell by its place in the column: the first is the upper one, the second the lower.
constexpr std::array<float, kCellsPerColumn> kCellHeights{134, 14};
constexpr Rect kPickerArea{10, 16, 74, 230};
constexpr float kPickerRowHeight = 49;
constexpr float kFirstPickerRow = 86;
constexpr float kPickerEntryX = -9;  // an entry is wider than the picker
constexpr Point kTabLabelShift{0, 8};

constexpr Color kNameColor{213, 213, 213};
constexpr Color kBalanceColor{214, 214, 214};
constexpr Color kIdleTabColor{133, 133, 133};
// On the design canvas.
constexpr std::array<Point, 2> kTabCaptions{{{273, 532}, {461, 532}}};
constexpr Point kGoldPosition{785, 597};
constexpr Point kGemPosition{877, 597};

// The comparison serves as the offset, 0 or 1: the store gets all seven rows, the owned tab the
// six after the sale. Row 0 therefore means something different on each tab.
std::span<const Category> categoriesOf(Mtrl_TAB tab) { return std::span(kCategories).subspan(tab == Mtrl_TAB::Owned); }

// Owned entries without catalogue data are skipped, because a cell reads the material's name and
// icon without a check.
MtrlManager::List materialsOf(Mtrl_TAB tab, eLMTRL_KIND kind) {
    if (tab == Mtrl_TAB::Store) return MtrlManager::getInstance()->getListByKind(kind);
    MtrlManager::List owned;
    for (const InvenFmtrlInfo* info : MtrlInven::getInstance()->getListByKind(kind))
        if (info->data) owned.push_back(info->data);
    return owned;
}

// The bottom left corner that a panel has when it is centred. In a window with its centre at (480,
// 320), a panel of 760 by 500 gets (100, 70).
Point marginOf(const Node& panel) { return ZamUtility::getPointCenterOfWindow() - panel.getContentSize().center(); }

// Null when no confirmation is open, which a late reply must allow for.
PopupBuyLmtrl* confirmation() { return ZamUtility::findScreen<PopupBuyLmtrl>(GAME_POPUP_STATE::Confirm); }

}  // namespace

// The order matters: load creates the sale boxes that setSaleDPList fills, and the list must exist
// before centreInWindow moves its touch area and InitPickerView fills it.
UIMtrl::UIMtrl() {
    takePanelTouches();
    load("UI_Resources/material.xml");
    m_gold = createDefaultTTF({}, {120, 10}, Align::Right, kGoldPosition, 10, kBalanceColor);
    m_gems = createDefaultTTF({}, {70, 10}, Align::Right, kGemPosition, 10, kBalanceColor);
    setLabelGold();
    setLabelCash();
    m_list = cUICustomScroll::addTo(this, kListArea, kVisibleColumns, kCellsPerColumn);
    centreInWindow();
    setSaleDPList();
    InitPickerView();
    startPolling();
}

// The panel is smaller than the window, yet slides in to the window's origin like the others.
void UIMtrl::centreInWindow() {
    const Size size = getContentSize();
    // A panel without a size would make the divisions below divide by zero.
    if (size == Size()) return;
    const Point margin = marginOf(*this);
    setRelativeAnchorPoint(true);
    // A negative anchor draws the panel away from its position. With a margin of 100 and a width
    // of 760 the anchor is about -0.13, which puts the left edge 100 to the right of the origin.
    setAnchorPoint({-margin.x / size.width, -margin.y / size.height});
    // Touches and clipping work in window coordinates and do not follow the anchor, so the margin
    // is added by hand: with a margin of (100, 70) the area's origin (95, -5) becomes (195, 65).
    const Rect onScreen(kListArea.origin() + margin, kListArea.size());
    m_list->setTouchRect(onScreen);
    m_list->SetVisitPosition(onScreen.x * kContentScale, onScreen.y * kContentScale);
}

void UIMtrl::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_close") m_close = addButton(*resource, &UIMtrl::onBtnX);
    if (id == "tab_1") addTab(*resource, Mtrl_TAB::Store);
    if (id == "tab_2") addTab(*resource, Mtrl_TAB::Owned);
    if (id == "menu_shadow" || id == "menu_select") addSprite(*resource, zorder::kLabel);
    if (id == "sale_back" || resource->indexIn("sale_icon%d") >= 0) m_saleView.push_back(addSprite(*resource));
    // The layout counts from 1 and the array from 0, so sale_box3 becomes box 2. Other ids and
    // numbers out of range fail the test.
    if (const int box = resource->indexIn("sale_box%d") - 1; box >= 0 && box < kSaleBoxes) {
        m_saleBoxes[box] = addPlainButton(*resource, &UIMtrl::onSelectSaleDPBox);
        // The tag leads a tapped box back to its material in m_sale.
        m_saleBoxes[box]->setTag(box);
        m_saleView.push_back(m_saleBoxes[box]);
    }
}

void UIMtrl::addTab(const UIResource& resource, Mtrl_TAB tab) {
    const int index = static_cast<int>(tab);
    // The caption is drawn twice: this grey one stays on the panel, and the white one belongs to
    // the tab button.
    createDefaultTTF(desc_lmtrl_tab[index], kTabCaptions[index], 10, kIdleTabColor);
    cUIButtonTab* button = createSpriteTabButton(resource.id, desc_lmtrl_tab[index], 11, kWhite);
    button->setLabelPosition(button->getLabel()->getPosition() + kTabLabelShift);
    m_tabs->addTab(button, this, [this, tab] { onTab(tab); });
    m_tabs->initTab(0);
}

void UIMtrl::setLabelGold() { m_gold->setString(format("%qi", ZamGameData::sharedData()->getM_gold())); }

void UIMtrl::setLabelCash() { m_gems->setString(format("%u", ZamGameData::sharedData()->getM_cash())); }

void UIMtrl::onTab(Mtrl_TAB tab) {
    // Choosing the tab already shown rebuilds nothing. As m_tab starts on the store, selecting the
    // first tab during the load does not reach the list, which is not there yet.
    if (std::exchange(m_tab, tab) != tab) InitPickerView();
}

void UIMtrl::InitPickerView() {
    const std::span<const Category> categories = categoriesOf(m_tab);
    // The tabs differ in their number of rows, so the picker is made anew instead of being
    // refilled.
    discard(m_picker);
    m_picker = make<cUIPickerScroll>(static_cast<int>(kPickerArea.width), static_cast<int>(kPickerArea.height));
    m_picker->initScroll(0, static_cast<int>(categories.size()), kPickerRowHeight);
    m_picker->setPosition(kPickerArea.origin());
    m_picker->setTouchRect({kPickerArea.origin() + marginOf(*this), kPickerArea.size()});
    addChild(m_picker);
    for (int i = 0; i < std::ssize(categories); ++i) {
        auto* entry = make<CStorePicker>();
        // Rows go downwards from the first: 86, 37, -12 and so on.
        entry->initDPBox(i, {kPickerEntryX, kFirstPickerRow - kPickerRowHeight * static_cast<float>(i)});
        entry->SetItemText(categories[i].caption);
        entry->SetTransItemBox(0);
        entry->setCommand(this, &UIMtrl::onMenu);
        m_picker->addItem(entry);
    }
    // Each tab remembers its own row, so returning to a tab shows the category left there.
    m_picker->setItem(pickerIndex());
    setDPList();
}

void UIMtrl::onMenu(CStorePicker* entry) {
    pickerIndex() = entry->getIndex();
    setDPList();
}

void UIMtrl::setDPList() {
    const bool sale = m_tab == Mtrl_TAB::Store && pickerIndex() == 0;
    showSaleView(sale);
    const MtrlManager::List materials =
        sale ? MtrlManager::List() : materialsOf(m_tab, categoriesOf(m_tab)[pickerIndex()].kind);
    m_list->resizeScroll(static_cast<int>(materials.size()));
    for (const MtrlData* material : materials) {
        // The cells already added give the place of the next, filling a column before moving
        // right. Cell 3 lands at x = 3 / 2 * 124 = 124 and in the lower row, y = 14. The
        // whole-number division has to come before the multiplication.
        const int index = m_list->getItemCount();
        auto* cell = make<UIMtrlDP>(m_tab);
        cell->initDPBox(material, {static_cast<float>(index / kCellsPerColumn * kCellWidth),
                                   kCellHeights[index % kCellsPerColumn]});
        cell->setCommand(this, &UIMtrl::onSelectDPBox);
        m_list->addItem(cell);
    }
}

void UIMtrl::showSaleView(bool shown) {
    for (Node* part : m_saleView) setShown(part, shown);
    m_list->setVisible(!shown);
    m_list->setEnable(!shown);
}

// The day's three go round the catalogue.
void UIMtrl::setSaleDPList() {
    const MtrlManager& materials = *MtrlManager::getInstance();
    // With fewer than three materials there is no sale; m_sale keeps its nulls, which offer
    // ignores.
    if (materials.count() < kSaleBoxes) return;
    for (int i = 0; i < kSaleBoxes; ++i) {
        // On day 4 with 10 materials the boxes get 12, 13 and 14 modulo 10, so 2, 3 and 4.
        // Neighbouring places in a catalogue of at least three are never the same material.
        m_sale[i] = materials.at((ZamGameData::get_DayOfWeek() * kSaleBoxes + i) % materials.count());
        // The labels are added, not replaced, so this must run only once for each panel.
        addLabel(m_saleBoxes[i], m_sale[i]->name, {9, kNameColor}, {42, 103});
        addLabel(m_saleBoxes[i], IntToStr(m_sale[i]->gemPrice), {10, color::kDarkBrown}, {48, 19});
        addImage(m_saleBoxes[i], materialShopIcon(*m_sale[i]), {22, 40}, kAnchorBottomLeft);
    }
}

void UIMtrl::setControlEnable(bool enabled) {
    m_tabs->setEnable(enabled);
    // The list must stay off while the sale boxes cover it, even when the other controls come back
    // on.
    m_list->setEnable(enabled && m_list->isVisible());
    m_picker->setEnable(enabled);
    unselectButtons(m_saleBoxes);
}

void UIMtrl::loopCheckTouched(float) {
    constexpr auto kState = GAME_POPUP_STATE::MaterialShop;
    if (pollButtonsIn(kState, {m_close})) return;
    // While the tabs report a selection in the open shop, the sale boxes are not polled.
    if (ZamUtility::getGamePopupState() != kState || !m_tabs->isSelected()) pollButtonsIn(kState, m_saleBoxes);
}

void UIMtrl::onSelectSaleDPBox(cUIButton* box) { offer(m_sale[box->getTag()]); }

void UIMtrl::offer(const MtrlData* material) {
    // Once another popup is in front, further taps offer nothing, so the bucket keeps matching the
    // open confirmation.
    if (!material || ZamUtility::getGamePopupState() != GAME_POPUP_STATE::MaterialShop) return;
    setControlEnable(false);
    if (!canAffordGems(material->gemPrice)) {
        PopupChargeCash::open(tCashShop::Gems);
        return;
    }
    openScreen<PopupBuyLmtrl>(GAME_POPUP_STATE::Confirm, zorder::kPopup, Entrance::PopIn, material);
    logLine("장바구니 현황: %d", m_buyBucket != nullptr);
    m_buyBucket = material;
    logLine("장바구니 담기: %s", material->name);
}

// The bucket is emptied with the sending, so that a second tap buys nothing.
void UIMtrl::sendMsg_BuyMtrl() {
    const MtrlData* material = std::exchange(m_buyBucket, nullptr);
    // Empty when nothing was offered or the purchase has already been sent.
    if (!material) return;
    logLine("장바구니 %d: %s", 0, material->name);
    ZamSendDataMtrl::callMtrlBuy(
        {ZamSendDataMtrl::makeMtrlUnit(material->id, 1, material->onSale ? MSG_BUY_FMTRL::Gems : MSG_BUY_FMTRL::Gold)});
}

void UIMtrl::recvMsg_BuyMtrl() {
    // The balances are read again from the game data, so the reply must have stored them before
    // calling this.
    setLabelGold();
    setLabelCash();
    if (PopupBuyLmtrl* popup = confirmation()) popup->onBuyOk();
}

void UIMtrl::failMsg_BuyMtrl() {
    setLabelGold();
    setLabelCash();
    // A refusal ends the confirmation the same way as the player's own no.
    if (PopupBuyLmtrl* popup = confirmation()) popup->onSelectNo();
}

void UIMtrl::BackToGamePlay() {
    // Purchases may have changed the balances, so the top bar is brought up to date on the way
    // out.
    if (gameHud()) gameHud()->updateTopInfo();
    closeToPlay();
}

int UIMtrlDP::getItemWidth() { return kCellWidth; }

void UIMtrlDP::initDPBox(const MtrlData* material, Point position) {
    // Must be set before loadSprite, which reads the name, icon and price from it.
    m_material = material;
    setPosition(position);
    loadSprite();
}

void UIMtrlDP::createControl(UIResource* resource) {
    if (resource->id == "bg_box") m_box = addSprite(*resource);
    if (resource->id == "icon_cash" && m_tab == Mtrl_TAB::Store) addSprite(*resource);
}

void UIMtrlDP::loadSprite() {
    // If loading may not begin or the layout fails, no text is added to a cell without a box.
    if (!beginLoading() || !load("UI_Resources/material_box.xml")) return;
    createDefaultTTF(m_material->name, {70, 10}, Align::Center, {52, 197}, 9, kNameColor);
    addImage(this, materialShopIcon(*m_material), {43, 37}, kAnchorBottomLeft);

    // The owned tab shows the amount held. In the store the cost type picks the gold or the gem
    // price, and a material with another cost type shows no number.
    const eBUY_TYPE cost = m_material->costType;
    if (m_tab == Mtrl_TAB::Owned)
        createDefaultTTF(format("%d個", MtrlInven::getInstance()->amountOf(m_material->id)), {114, 27}, 10,
                         color::kDarkBrown);
    else if (cost == eBUY_TYPE::Gold || cost == eBUY_TYPE::Cash)
        createDefaultTTF(IntToStr(cost == eBUY_TYPE::Gold ? m_material->goldPrice : m_material->gemPrice), {20, 10},
                         Align::Left, {129, 27}, 10, color::kDarkBrown);
}
