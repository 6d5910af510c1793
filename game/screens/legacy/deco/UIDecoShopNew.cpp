/*
 * Runs the panel of a furniture shop: tabs and categories on buttons, and a scrolling two-row list
 * of pieces or floor extensions. A shared LastState outlives the panel and steers the rest: the
 * button handlers change it, then selectTab redraws the buttons and rebuilds the list through
 * resetDP and initDP, which chooses between store, inventory and extension rows. Selecting a row
 * passes its object number to setMainDP, or for an extension calls setExtendMainDP. The state must
 * be changed before these calls, because they read the tab and the own-items flag from it rather
 * than from arguments.
 */
#include "game/screens/legacy/deco/UIDecoShopNew.h"

#include "game/core/cZamPlistManager.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/scene/GameSceneTopAccumUI.h"
#include "game/ui/cUICustomScroll.h"

#include <algorithm>
#include <span>

namespace {

// The number is what LastState::category holds, while m_categoryIndex holds a position within a
// tab's list. Category 7, for example, is index 2 of the cat tab.
struct Category {
    int number;
    const char* name;
};
constexpr Category n_list_deco[] = {{1, "壁デコレーション"}, {2, "床デコレーション"}, {3, "床"}, {4, "壁紙"}};
// These eight entries fill all kCategoryButtons; a ninth would get no button, since
// processCategorySelect stops at that count.
constexpr Category n_list_cat[] = {{5, "お手洗い"}, {6, "エサの器"},        {7, "おやつの器"},      {8, "給水器"},
                                   {9, "ハウス"},   {10, "スクラッチャー"}, {11, "キャットタワー"}, {12, "おもちゃ"}};
// Shares numbers 1 and 2 with the decoration tab, so the number alone does not identify a heart
// list. The list queries therefore also receive whether the tab is kHeartTab.
constexpr Category n_list_heart[] = {n_list_deco[0], n_list_deco[1]};
constexpr Category kExtensions[] = {{furnitureCategory::kAll, "拡　張"}};
// Indexed by Tab, as is n_desc_list_tab, so the order of both must follow that enum.
constexpr std::span<const Category> kCategoriesOfTab[] = {n_list_deco, n_list_cat, n_list_heart, kExtensions};
constexpr const char* n_desc_list_tab[] = {"飾る家具", "ネコの家具", "ハートで買う家具", "ハウス拡張"};
/// Floors and wallpaper are never stored.
constexpr int kStoredDecoCategories = 2;
constexpr int kHeartWallCategory = 13;
constexpr int kHeartFloorCategory = 14;

constexpr Color kSelectedColor{139, 78, 8};
constexpr TextStyle kTabText{12, kSelectedColor};
constexpr TextStyle kToggleText{12, {8, 89, 101}};
constexpr TextStyle kChosenCategoryText{9, kSelectedColor};
constexpr TextStyle kCategoryText{9, {108, 94, 72}};
constexpr Point kTabNameShift{47, 12};
constexpr Point kCategoryNameShift{7, 0};
constexpr float kCategoryIconRoom = 20;
constexpr int kCloseTouchSize = 60;

constexpr Rect kListArea{170, 13, 455, 210};
constexpr int kRows = 2;
constexpr int kColumnsInView = 3;  // beside the first
constexpr float kColumnStep = 110;
constexpr float kRowY[kRows] = {106, 10};
// Four columns of two rows are in view, which makes 8 cells; 10 adds one column beyond them.
constexpr int kRowsBuiltAtOnce = 10;

bool inTutorial() { return QuestBook::getInstance()->IsTutorialQuest(); }
const PlistTable& extensions() { return cZamPlistManager::GetInstance()->rows(Table::ShopExtend); }
// Fills column by column: index 3 gives column 3 / 2 = 1 and row 3 % 2 = 1, hence {110, 10}. The
// division has to stay in integers, or the two cells of a column would not line up.
Point rowPosition(int index) { return {index / kRows * kColumnStep, kRowY[index % kRows]}; }
const char* toggleText(bool ownItems) { return ownItems ? "商店" : "我的道具"; }

// The name is set before shrinking, because it is the new label that has to fit. On a button 80
// wide it gets 80 - 20 = 60.
void nameCategory(cUIButton* button, const char* name, const TextStyle& style) {
    if (!button) return;
    button->setLableString(name, style.size, style.color);
    button->setLabelPosition(button->getContentSize().center() + kCategoryNameShift);
    shrinkToWidth(button->getLabel(), button->getContentSize().width - kCategoryIconRoom);
}

}  // namespace

// One state for all panels, created on the first call and kept until the program ends, so that a
// new panel can continue where the last one stopped.
UIDecoShopNew::LastState& UIDecoShopNew::lastState() {
    static LastState state;
    return state;
}

bool UIDecoShopNew::removeInfoForLastState() {
    lastState() = {};
    return true;
}

// Resets just these two fields; the category, list position and chosen row stay, unlike in
// removeInfoForLastState.
void UIDecoShopNew::initStaticVariable() {
    lastState().ownItems = false;
    lastState().tab = kDecoTab;
}

// A level beyond the last row is answered from that row: if it has ShopLevel 5 and X 20, level 6
// gives 21. The check relies on the last row having the highest level. Within the table the last
// row with the level wins.
int UIDecoShopNew::getShopSizeWithShopLevel(int level) {
    const PlistTable& rows = extensions();
    if (rows.empty()) return 0;
    if (ZamUtility::valueForKeyInt("ShopLevel", rows.back()) < level)
        return ZamUtility::valueForKeyInt("X", rows.back()) + 1;

    int size = 0;
    for (const PlistRow& row : rows) {
        if (ZamUtility::valueForKeyInt("ShopLevel", row) == level) size = ZamUtility::valueForKeyInt("X", row);
    }
    return size;
}

// Both X and Y must equal the size, so a row that is not square never matches. If several rows
// match, the last one counts.
int UIDecoShopNew::getShopLevelWithShopSize(int size) {
    int level = 0;
    for (const PlistRow& row : extensions()) {
        if (ZamUtility::valueForKeyInt("X", row) == size && ZamUtility::valueForKeyInt("Y", row) == size) {
            level = ZamUtility::valueForKeyInt("ShopLevel", row);
        }
    }
    return level;
}

int UIDecoShopNew::getHeartCategory(int category) {
    if (category == kHeartWallCategory) return furnitureCategory::kWindow;
    return category == kHeartFloorCategory ? furnitureCategory::kDecoration : category;
}

UIDecoShopNew::UIDecoShopNew(int category, int wantedObject, bool flicker)
    : m_wantedObject(wantedObject), m_flicker(flicker) {
    playEffect(Sound::Tap);
    if (category != 0) lastState().category = category;
    takePanelTouches();
    // Without the layout the panel stays unfinished and m_list null, which is why the methods that
    // can be called from outside test m_list first.
    if (!loadCentered("CH_UI_Resources/Xml/furnitureshop_sub.xml")) return;
    addChild(m_details = make<Node>());
    // The order matters: initSelect settles the tab and its category index, which the next two
    // calls read, and initScrollView creates the list that initDP fills.
    initSelect();
    processTabSelect();
    processCategorySelect(m_categoryIndex[lastState().tab]);
    initScrollView();
    initDP();
    addChild(m_topBar = make<GameSceneTopAccumUI>(true, false));
}

void UIDecoShopNew::createControl(UIResource* resource) {
    if (resource->id == "btn_close") {
        m_close = addButton(*resource, &UIDecoShopNew::onBtnX);
        if (m_close) m_close->setMinTouchSize(kCloseTouchSize);
        // The tutorial takes away the close button; it also locks scrolling and leaves just the
        // first store piece selectable.
        setShown(m_close, !inTutorial());
    } else if (resource->id == "btn_myitem") {
        m_toggle =
            addButton(*resource, toggleText(lastState().ownItems), kToggleText, &UIDecoShopNew::onBtnMyItemAndStore);
    } else if (resource->id.starts_with("tab_") || resource->id.starts_with("category_")) {
        addNumberedControl(*resource);
    } else {
        addDetailControl(*resource);
    }
}

// Resource ids count from 1 but tags and arrays from 0, so "category_off_3" becomes button 2 with
// tag 2. The handlers use the tag directly as an index. Despite its prefix, "tab_icon_%d" belongs
// to a category and is matched for all eight, hence the tab limit comes after it.
void UIDecoShopNew::addNumberedControl(const UIResource& resource) {
    for (int i = 0; i < kCategoryButtons; ++i) {
        const auto is = [&](const char* pattern) { return resource.id == format(pattern, i + 1); };
        const auto numbered = [i](cUIButton* button) {
            if (button) button->setTag(i);
            return button;
        };
        if (is("category_on_%d")) m_categories[i].highlight = addPlainButton(resource);
        if (is("category_off_%d"))
            m_categories[i].button = numbered(addPlainButton(resource, &UIDecoShopNew::onBtnCategory));
        if (is("tab_icon_%d")) m_categories[i].icon = addSprite(resource);
        if (i >= kTabCount) continue;
        if (is("tab_off_%d")) m_tabs[i].button = numbered(addPlainButton(resource, &UIDecoShopNew::onBtnTab));
        if (!is("tab_on_%d")) continue;
        m_tabs[i].highlight = addSprite(resource);
        m_tabs[i].name =
            addLabel(this, n_desc_list_tab[i], kTabText, getPositionControl(resource.id) + kTabNameShift, 1);
    }
}

void UIDecoShopNew::loopCheckTouched(float) {
    std::vector<ZamSpriteTouch*> buttons{m_close, m_toggle};
    for (const TabControls& tab : m_tabs) buttons.push_back(tab.button);
    for (const CategoryControls& category : m_categories) buttons.push_back(category.button);
    buttons.insert(buttons.end(), {m_buy, m_install, m_sell});
    if (ZamGameData::sharedData()->m_bUserDataLoaded) pollButtonsIn(GAME_POPUP_STATE::DecoShop, buttons);
}

void UIDecoShopNew::initMoney() {
    if (m_topBar) m_topBar->resetLabel();
}

// The store and extension lists do not show stored amounts, so just the own-items list is rebuilt.
// The money is refreshed in either case.
void UIDecoShopNew::onMyItemsArrived() {
    initMoney();
    if (m_list && lastState().ownItems) selectTab(lastState().tab);
}

void UIDecoShopNew::setControlEnable(bool enabled) {
    if (m_list) m_list->setEnable(enabled);
}

void UIDecoShopNew::UIDecoShopBackToGamePlay(bool stayInDeco) {
    if (m_list) lastState().listPosition = m_list->getCurrentIndex();
    settleDecoration(stayInDeco);
    closeTo(GAME_POPUP_STATE::Play);
}

void UIDecoShopNew::onBtnX() {
    BackToGamePlay();
    playEffect(Sound::Close);
}

// ---- Tabs and categories

void UIDecoShopNew::initSelect() {
    // The extension tab is the fallback when neither list below holds the category. The heart tab
    // is not searched: its numbers 1 and 2 are found under decoration, so the shop reopens there.
    lastState().tab = kExtendTab;
    for (const Tab tab : {kDecoTab, kCatTab}) {
        const auto found = std::ranges::find(kCategoriesOfTab[tab], lastState().category, &Category::number);
        if (found == kCategoriesOfTab[tab].end()) continue;
        lastState().tab = tab;
        m_categoryIndex[tab] = found - kCategoriesOfTab[tab].begin();
    }
}

// Each offered tab shows either its button or its highlight, so the current tab cannot be pressed
// again. Extensions cannot be owned as items, so their tab disappears in the own-items view.
void UIDecoShopNew::processTabSelect() {
    for (int i = 0; i < kTabCount; ++i) {
        const bool offered = i != kExtendTab || !lastState().ownItems;
        const bool current = i == lastState().tab;
        setShown(m_tabs[i].button, offered && !current);
        setShown(m_tabs[i].highlight, offered && current);
        setShown(m_tabs[i].name, offered);
        if (m_tabs[i].name) m_tabs[i].name->setColor(current ? kWhite : kSelectedColor);
    }
}

// Expects lastState().tab to be set already, since the tab decides which names the shared buttons
// carry. Buttons beyond the tab's list are hidden: the heart tab uses 2 of the 8.
void UIDecoShopNew::processCategorySelect(int index) {
    std::span<const Category> categories = kCategoriesOfTab[lastState().tab];
    if (lastState().tab == kDecoTab && lastState().ownItems) categories = categories.first(kStoredDecoCategories);
    for (int i = 0; i < kCategoryButtons; ++i) {
        const bool offered = i < std::ssize(categories);
        setShown(m_categories[i].button, offered && i != index);
        setShown(m_categories[i].highlight, offered && i == index);
        setShown(m_categories[i].icon, offered);
        if (!offered) continue;
        nameCategory(m_categories[i].button, categories[i].name, kCategoryText);
        nameCategory(m_categories[i].highlight, categories[i].name, kChosenCategoryText);
    }
    // Drops the piece shown so far; the row selected when the list is rebuilt sets the next one.
    setMainDP(kNoId);
}

void UIDecoShopNew::onBtnTab(Node* button) {
    playEffect(Sound::Tap);
    selectTab(button->getTag());
}

// The tab comes first because processCategorySelect reads it, and the category before resetDP,
// because the new list is queried by it.
void UIDecoShopNew::selectTab(int tab) {
    lastState().tab = tab;
    lastState().category = kCategoriesOfTab[tab][m_categoryIndex[tab]].number;
    processCategorySelect(m_categoryIndex[tab]);
    processTabSelect();
    resetDP();
}

void UIDecoShopNew::onBtnCategory(Node* button) {
    playEffect(Sound::Tap);
    // The index is kept per tab, so going to another tab and back returns to the same category.
    m_categoryIndex[lastState().tab] = button->getTag();
    selectTab(lastState().tab);
}

void UIDecoShopNew::onBtnMyItemAndStore() {
    playEffect(Sound::Tap);
    LastState& state = lastState();
    state.ownItems = !state.ownItems;
    m_toggle->setLableString(toggleText(state.ownItems));
    // The own-items view has no extension tab, so the toggle moves from there to decoration. Other
    // tabs are kept.
    selectTab(state.ownItems && state.tab == kExtendTab ? kDecoTab : state.tab);
}

// ---- The list

void UIDecoShopNew::initScrollView() {
    m_list = cUICustomScroll::addTo(this, kListArea, kColumnsInView, kRows);
    m_list->setScrollable(!inTutorial());
}

// For a change of list: the old selection is dropped and the first row becomes the default. The
// constructor calls initDP directly instead, which keeps the row remembered from the last visit.
void UIDecoShopNew::resetDP() {
    m_row.reset();
    m_extension.reset();
    lastState().chosenRow = -1;
    initDP();
}

void UIDecoShopNew::initDP() {
    if (lastState().tab == kExtendTab) {
        setExtendDP();
    } else {
        lastState().ownItems ? setInvenDP() : setStoreDP();
        chooseFirstRow();
    }
    furitureCountSet();
    noticeLabelSet();
}

// An empty handler leaves the cell without a command. Cells after the first ten join the list
// unloaded, which keeps opening a long category cheap.
void UIDecoShopNew::addRow(DecoShopNewCell* cell, Handler handler) {
    if (handler) cell->setCommand(this, std::move(handler));
    if (m_list->getItemCount() < kRowsBuiltAtOnce) cell->loadSprite();
    m_list->addItem(cell);
}

void UIDecoShopNew::addFurnitureRow(const FurnitureData* record, int key, bool selectable) {
    auto* cell = make<UIDecoShopNewDP>();
    // The item count before adding is the index of the new cell. The record must be set before
    // addRow, which may load the cell at once and read it.
    cell->initDPBox(record, rowPosition(m_list->getItemCount()), key);
    addRow(cell, selectable ? Handler(&UIDecoShopNew::onSelectDP) : Handler());
}

void UIDecoShopNew::setStoreDP() {
    LastState& state = lastState();
    state.category = getHeartCategory(state.category);
    const auto pieces = FurnituresManager::getInstance()->getListByCategory(state.category, state.tab == kHeartTab);
    m_list->resizeScroll(std::ssize(pieces));
    for (const FurnitureData* piece : pieces) addFurnitureRow(piece, kNoId, !inTutorial() || piece == pieces.front());
}

void UIDecoShopNew::setInvenDP() {
    const int category = lastState().category;
    auto pieces = FurnitureInven::getInstance()->getListByKind(category, lastState().tab == kHeartTab);
    // The toggle keeps the tab's category index, so a category without a button in this view can
    // still arrive here; for these two the list comes out empty.
    if (category == furnitureCategory::kFloorTile || category == furnitureCategory::kWall) pieces.clear();
    // A piece of which none is in store has nothing left to install or sell.
    std::erase_if(pieces, [](const InvenFurnitureInfo* piece) { return piece->amount < 1; });
    m_list->resizeScroll(std::ssize(pieces));
    for (const InvenFurnitureInfo* piece : pieces) addFurnitureRow(piece->data, piece->key, true);
}

// The wanted object wins whenever the list contains it. Otherwise the remembered row is clamped to
// the list: -1 gives row 0, and row 7 of 5 gives row 4.
void UIDecoShopNew::chooseFirstRow() {
    const auto rows = m_list->getItems<UIDecoShopNewDP>();
    if (rows.empty()) return;
    const auto wanted =
        std::ranges::find_if(rows, [&](auto& row) { return row->getRecord().ObjectNum == m_wantedObject; });
    const int remembered = std::clamp<int>(lastState().chosenRow, 0, std::ssize(rows) - 1);
    onSelectDP(wanted != rows.end() ? *wanted : rows[remembered]);
}

// Stops at the last column that still fills the view. Ten cells make 5 columns, so column 4 is
// clamped to 5 - 3 - 1 = 1, and cells 2 to 11 are asked to load; missing ones are skipped.
void UIDecoShopNew::setDPStartedByIndex(int column) {
    const int columns = (m_list->getItemCount() + kRows - 1) / kRows;
    column = std::clamp(column, 0, std::max(columns - kColumnsInView - 1, 0));
    for (int i = 0; i < kRowsBuiltAtOnce; ++i) {
        if (cUIScrollitem* cell = m_list->getItemIdx(column * kRows + i)) cell->loadSprite();
    }
    m_list->setMoveCurrentIndex(lastState().listPosition = column);
}

void UIDecoShopNew::onSelectDP(UIDecoShopNewDP* row) {
    if (m_row) {
        m_row->setSelectVisible(false);
        m_row->setSelectFlickerVisible(false);
    }
    m_row = row;
    row->setSelectVisible(true);
    lastState().chosenRow = m_list->indexOfItem(row);
    // Scrolls for the first selection of this panel alone, so later taps do not move the list.
    // Scrolling loads the cells around the row, and the flicker needs that, as an unloaded cell
    // has no flicker sprite.
    if (!std::exchange(m_scrolledOnce, true)) {
        setDPStartedByIndex(lastState().chosenRow / kRows);
        row->setSelectFlickerVisible(m_flicker);
    }
    setMainDP(row->getRecord().ObjectNum);
}

void UIDecoShopNew::setExtendDP() {
    const ZamGameData& player = *ZamGameData::sharedData();
    // A copy, because the filter below removes rows and the shared table has to stay whole.
    PlistTable rows = extensions();
    std::erase_if(rows, [&](const PlistRow& row) {
        return ZamUtility::valueForKeyInt("Level", row) > std::min(player.getM_level(), 1) ||
               ZamUtility::valueForKeyInt("ShopLevel", row) <= player.m_mapExtendLevel;
    });
    m_list->resizeScroll(std::ssize(rows));
    for (int i = 0; i < std::ssize(rows); ++i) {
        auto* cell = make<UIDecoShopNewExtendDP>();
        cell->initDPBox(rows, rowPosition(i), i);
        addRow(cell, &UIDecoShopNew::onSelectExtendDP);
        // The first extension that the player's level allows is chosen; if all are locked, none
        // is.
        if (!m_extension && !cell->isLevelLimit()) onSelectExtendDP(cell);
    }
}

void UIDecoShopNew::onSelectExtendDP(UIDecoShopNewExtendDP* row) {
    if (m_extension) m_extension->setSelectVisible(false);
    m_extension = row;
    row->setSelectVisible(true);
    setExtendMainDP();
}
