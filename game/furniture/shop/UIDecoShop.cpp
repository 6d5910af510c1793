/*
 * Runs the decoration shop, which shows either the catalogue or the player's own furniture. The
 * tabs set site and clerk; initScrollCategory turns them into a column of categories, and picking
 * one fills the row of cards through initScrollFuriture and makeCells. A tapped card is checked
 * and handed over for placing. constructorCommon serves repeated openings: it builds the layout
 * once and reuses it later, while m_remembered, m_pickerPage and m_rememberedCell carry the
 * player's position from one opening to the next.
 */
#include "game/furniture/shop/UIDecoShop.h"

#include "game/data/furniture/FurnituresManager.h"
#include "game/data/items/CollectionSetManager.h"
#include "game/data/notice/CatEventDataManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/furniture/shop/UIDecoShopDP.h"
#include "game/scene/GameScene.h"
#include "game/screens/shop/PopupCollectionComplete.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/ui/CStorePicker.h"
#include "game/ui/PopupClever.h"
#include "game/ui/VerticalLists.h"
#include "game/ui/cUICustomScroll.h"

#include <algorithm>

namespace {

struct SortLook {
    const char* name;
    const char* icon;
};

/// In the order of DECOSHOP_DP_SORT_KIND.
constexpr SortLook kSortLooks[] = {
    {"全部", nullptr},
    {"裝飾", "UI_Resources/Image_ShopDeco/icon_interior"},
    {"金幣", "UI_Resources/Image_ShopDeco/icon_bonus_gold"},
    {"寶石", kSmallGemIcon},
    {"新商品", "UI_Resources/Image_ShopDeco/icon_list_new"},
};
constexpr TextStyle kSortText{12, color::kBrown};
constexpr TextStyle kSortOptionText{13, color::kBrown};
constexpr float kSortIconX = 15;
constexpr int kSortOptionZ = 500;

constexpr TextStyle kMyFurnitureText{13, color::kDarkBrown};
constexpr float kCategoryFontSize = 10;
constexpr float kListMargin = 6;
constexpr int kVisibleCells = 4;
/// How many cells are built at once when the list opens somewhere past its start.
constexpr int kCellsBuiltAtOnce = 6;

constexpr TutorialStep kLeaveShopStep{tutorial::kLegacyMenuQuest, 4};
constexpr int kFirstCatEventLevel = 4;
constexpr int kVisitingCatEvents[] = {1, 3};

GameScene& scene() { return *ZamUtility::getGameScenePtr(); }
QuestBook& quests() { return *QuestBook::getInstance(); }
ZamGameData& player() { return *ZamGameData::sharedData(); }

/// The event cats keep coming while the player shops.
void runCatEventClock(float elapsed) {
    const CatEventDataManager* event = CatEventDataManager::getInstance();
    // Time counts from level 4 on, while an event is active and its number is 1 or 3; during event
    // 2 nothing is added.
    if (player().getM_level() >= kFirstCatEventLevel && event->get_bIsCatEventActive() &&
        std::ranges::count(kVisitingCatEvents, event->get_iEventNumber())) {
        scene().addCatEventDelayTime(elapsed);
    }
}

}  // namespace

void UIDecoShop::constructorCommon(eDCSP_STATE state, int kind, int objectNumber, bool quick, bool waitMyItems) {
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::DecoShop);
    player().tryServerAccumSync();
    m_targetKind = kind;
    m_targetObject = objectNumber;
    m_quick = quick;
    m_isWaitingMyShopItem = waitMyItems;
    // build sets m_list, so a screen that is opened again keeps its controls. The target fields
    // above are set before anything fills the row, because initScrollFuriture reads them.
    if (!m_list) build();
    setShopState(state);
    showSortOptions(false);
    startPolling();

    const Selection selection = openingSelection();
    setQuickGoToFlow(selection);
    // An empty m_pickerPage equals no page, so the first opening fills the column. Later the
    // column is kept if site and clerk are unchanged, unless a quick visit is flagged;
    // selectScrollCategory still refreshes the cards.
    if (m_pickerPage != Page{m_site, getSelectedNpcTabKey()} || CollectionSetManager::getInstance()->getIsFurQuick()) {
        initScrollCategory();
    }
    selectScrollCategory(selection.category);
    scene().accumUiAddChild(true, true, getZOrder() + static_cast<int>(getChildren().size()));
}

void UIDecoShop::build() {
    load("UI_Resources/Xml/shopdeco_all.xml");
    setPositionCenter();
    changeSortBtnIcons();

    const Rect column = ZamUtility::getRect(m_pickerBackground);
    m_picker = make<cUIPickerScroll>(static_cast<int>(column.width), static_cast<int>(column.height));
    m_picker->initScroll(0, 0, ZamUtility::getRect(m_pointer).height);
    m_picker->setPosition(column.origin());
    addChild(m_picker);

    const Rect shelf = ZamUtility::getRect(m_listBackground);
    const Point origin = getPositionControl("sp_dp_dummy_01");
    // The row begins at the dummy's position and ends 6 short of the shelf's right edge: a shelf
    // from 100 to 700 with the dummy at 120 gives a width of 574.
    m_list =
        cUICustomScroll::addTo(this, {origin, {shelf.right() - origin.x - kListMargin, shelf.height}}, kVisibleCells);
}

void UIDecoShop::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "sp_title_store") addHelpButton(m_storeTitle = addSprite(*resource));
    if (id == "sp_title_inven") m_storageTitle = addSprite(*resource);
    if (id == "sp_furniture_scroll_bg") m_listBackground = addSprite(*resource);
    if (id == "sp_category_pointer_bg") m_pickerBackground = addSprite(*resource);
    if (id == "sp_category_pointer") m_pointer = addSprite(*resource);
    if (id == "arrow_down") m_arrowDown = addSprite(*resource);
    if (id == "arrow_up") m_arrowUp = addSprite(*resource);
    if (id == "btn_my_furn")
        m_myFurniture = addButton(*resource, "我的家具", kMyFurnitureText, &UIDecoShop::onBtnMyFurniture);
    if (id == "filter")
        m_sortButtons[0] = addPlainButton(*resource, kSortLooks[0].name, kSortText, &UIDecoShop::onBtnSort);
    if (id == "btn_x") {
        m_close = addButton(*resource, &UIDecoShop::onBtnClose);
        m_close->setMinTouchSize(kCloseTouchSize);
    }
    // Slot 0 belongs to the main filter button, so index 0 of filter_%d goes to slot 1. A negative
    // index ends at 0 or less and is skipped, as is one that lands past kSortOptions.
    if (const int option = resource->indexIn("filter_%d") + 1; option > 0 && option <= kSortOptions) {
        m_sortButtons[option] =
            addPlainButton(*resource, kSortLooks[option].name, kSortOptionText, &UIDecoShop::onBtnSort);
        reorderChild(m_sortButtons[option], kSortOptionZ);
    }
    createTabControl(*resource);
}

void UIDecoShop::setShopState(eDCSP_STATE state) {
    m_state = state;
    const bool own = state == eDCSP_STATE::MyFurniture;
    setShown(m_storeTitle, !own);
    setShown(m_storageTitle, own);
    // The button names the side it leads to, not the one on view.
    if (m_myFurniture) m_myFurniture->setLableString(own ? "商店" : "我的家具");
    showOwnGoodsTabs(own);
}

// A target object decides first, then a target kind, then what the player last looked at. The last
// case reads m_state, so setShopState has to run before.
UIDecoShop::Selection UIDecoShop::openingSelection() const {
    const FurnituresManager* catalogue = FurnituresManager::getInstance();
    if (const FurnitureData* piece = catalogue->getItemByID(m_targetObject)) {
        return {catalogue->getWhereByObjNum(m_targetObject), piece->NPC, piece->category, piece->heartsort > 0};
    }
    if (m_targetKind != kNoSelection) {
        const FurnitureKind kind{m_targetKind};
        return {catalogue->getWhereByKind(kind), catalogue->getNpcByKind(kind), catalogue->getCategoryByKind(kind)};
    }
    Selection selection = m_remembered;
    // The shop side has no tab for life items, so a remembered visit there falls back to the
    // player's current place, as do Any, Home and Salon.
    const bool tabIsHidden = selection.where == Place::LifeItems && m_state == eDCSP_STATE::Shop;
    if (selection.where == Place::Any || selection.where == Place::Home || selection.where == Place::Salon ||
        tabIsHidden) {
        selection.where = player().m_place;
    }
    return selection;
}

void UIDecoShop::onBtnMyFurniture() {
    playEffect(Sound::Tap);
    setShopState(m_state == eDCSP_STATE::Shop ? eDCSP_STATE::MyFurniture : eDCSP_STATE::Shop);
    m_site = eDECOSHOP_TAB_KIND::Home;
    m_clerkPage = m_clerkTab = 0;
    tabSetVisible();
    // The column is refilled even if site and clerk are the same, because the new m_state changes
    // what makeCells collects.
    initScrollCategory();
}

void UIDecoShop::onBtnSort(cUIButton* sender) {
    if (quests().IsOnTutorial()) return;
    const auto option = std::ranges::find(m_sortButtons, sender) - m_sortButtons.begin();
    // The down arrow shows while the options are closed, so the main button toggles them; picking
    // an option closes them.
    showSortOptions(option == 0 && m_arrowDown && m_arrowDown->isVisible());
    if (option == 0) return;
    // Swapping loses no sort and doubles none: A, B, C with slot 2 picked becomes C, B, A.
    std::swap(m_sorts.front(), m_sorts[option]);
    changeSortBtnIcons();
    initScrollFuriture();
}

void UIDecoShop::showSortOptions(bool show) {
    for (cUIButton* option : std::span(m_sortButtons).subspan(1)) setShown(option, show);
    setShown(m_arrowDown, !show);
    setShown(m_arrowUp, show);
}

void UIDecoShop::changeSortBtnIcons() {
    for (std::size_t index = 0; index < m_sortButtons.size(); ++index) {
        cUIButton* button = m_sortButtons[index];
        if (!button) continue;
        const SortLook& look = kSortLooks[static_cast<int>(m_sorts[index])];
        button->setLableString(look.name);
        // Without this, the icon of the sort that was here before would stay on the button.
        discard(m_sortIcons[index]);
        if (look.icon)
            m_sortIcons[index] = addImage(button, look.icon, {kSortIconX, button->getContentSize().height / 2});
    }
}

void UIDecoShop::initScrollCategory() {
    const FurnituresManager* catalogue = FurnituresManager::getInstance();
    const Place place = getSelectedSiteTabKey();
    m_pickerPage = {m_site, getSelectedNpcTabKey()};
    m_categories = catalogue->getListCategory(m_site, m_pickerPage->clerk, place, m_site == eDECOSHOP_TAB_KIND::Heart);
    // Forgetting the category makes the next pick count as a change, which sends the row back to
    // its start. The row is emptied as well, because with no categories nothing would refill it.
    m_category.reset();
    m_list->resizeScroll(0);
    m_picker->resizeScroll(static_cast<int>(m_categories.size()));

    const float step = ZamUtility::getRect(m_pointer).height;
    // With a picker 200 high and a pointer of 40, the first row lies at 100 - 20 - 10 + 1 = 71,
    // the next ones at 31 and -9.
    const float top = m_picker->getContentSize().height / 2 - step / 2 - step / 4 + 1;
    for (int index = 0; index < std::ssize(m_categories); ++index) {
        auto* cell = make<CStorePicker>();
        cell->initDPBox(index, {0, top - index * step});
        cell->SetItemLabel(catalogue->getListCategoryName(m_categories[index], place == Place::Garden),
                           kCategoryFontSize, color::kBrown);
        cell->setCommand(this, &UIDecoShop::onSelectCategoryDP);
        m_picker->addItem(cell);
    }
    m_picker->setItemOnCallFn(0);
}

void UIDecoShop::selectScrollCategory(eFURNITURE_CATEGORY category) {
    const auto found = std::ranges::find(m_categories, category);
    // A category that this page doesn't offer falls back to the first row.
    m_picker->setItemOnCallFn(found != m_categories.end() ? static_cast<int>(found - m_categories.begin()) : 0);
}

void UIDecoShop::onSelectCategoryDP(CStorePicker* cell) { initScrollFuriture(m_categories.at(cell->getIndex())); }

// Needs m_category to be set, which initScrollFuriture checks first. Garden pieces come from lists
// of their own that take neither site nor clerk, and owned life goods are not split by category.
std::vector<UIDecoShopDP*> UIDecoShop::makeCells() const {
    const DECOSHOP_DP_SORT_KIND sort = m_sorts.front();
    const Place place = getSelectedSiteTabKey();
    const eNPC_CATEGORY clerk = getSelectedNpcTabKey();
    const bool heart = m_site == eDECOSHOP_TAB_KIND::Heart;
    std::vector<UIDecoShopDP*> cells;

    if (m_state == eDCSP_STATE::Shop) {
        const FurnituresManager* catalogue = FurnituresManager::getInstance();
        const auto pieces = place == Place::Garden
                                ? catalogue->getGardenFurnitureList(sort, *m_category)
                                : catalogue->getListFurniture(sort, m_site, *m_category, clerk, place, heart);
        for (const FurnitureData* piece : pieces) cells.push_back(make<UIDecoShopDP>(*piece));
        return cells;
    }
    const FurnitureInven* holdings = FurnitureInven::getInstance();
    const auto owned = place == Place::Garden ? holdings->getGardenFurnitureList(sort, *m_category)
                       : place == Place::LifeItems
                           ? holdings->getExtendZoneFurnitureList(sort)
                           : holdings->getListMyFurniture(sort, m_site, *m_category, clerk, place, heart);
    for (const InvenFurnitureInfo* piece : owned) {
        if (piece->data) cells.push_back(make<UIDecoShopDP>(*piece->data, piece));
    }
    return cells;
}

// Without a category it redraws the current one and forgets the remembered card. The same category
// again keeps m_rememberedCell, which is how reopening the shop can return to the card last
// tapped.
void UIDecoShop::initScrollFuriture(std::optional<eFURNITURE_CATEGORY> category) {
    if (!category || category != m_category) m_rememberedCell = 0;
    if (category) m_category = category;
    if (!m_category) return;

    const std::vector<UIDecoShopDP*> cells = makeCells();
    const int count = static_cast<int>(cells.size());
    const int tier = FurnituresManager::getInstance()->getFurnitureTireNumber(m_targetObject);
    const auto isTarget = [&](const UIDecoShopDP* cell) {
        const FurnitureData& piece = cell->getItem();
        // A quick visit marks all pieces of the target's kind and tier, otherwise the target
        // object is marked. The view goes to the first match.
        return m_quick ? piece.Kind == FurnitureKind{m_targetKind} && piece.Tier == tier
                       : piece.ObjectNum == m_targetObject;
    };
    const auto firstTarget = std::ranges::find_if(cells, isTarget);
    const int wanted = firstTarget != cells.end() ? static_cast<int>(firstTarget - cells.begin()) : m_rememberedCell;
    // Of 10 cells with 4 visible, a wanted 8 becomes 6; with 3 cells it is 0.
    const int first = std::clamp(wanted, 0, std::max(count - kVisibleCells, 0));  // the view stays full

    m_list->resizeScroll(count);
    for (int index = 0; index < count; ++index) {
        UIDecoShopDP* cell = cells[index];
        cell->setPositionX(index * cell->getItemWidth());
        cell->setOutlined(isTarget(cell));
        cell->setCommand(this, &UIDecoShop::onSelectFurnituerDP);
        m_list->addItem(cell);
        // While the player's furniture is being fetched, what is known of it may be out of date.
        if (m_isWaitingMyShopItem && m_state == eDCSP_STATE::MyFurniture) continue;
        // With first at 2, cells 2 to 7 get their pictures here.
        if (index >= first && index < first + kCellsBuiltAtOnce) cell->loadSprite();
    }
    m_list->setMoveCurrentIndex(first);
}

void UIDecoShop::onMyItemsArrived() {
    // Cleared first, or the refill would again skip the pictures.
    m_isWaitingMyShopItem = false;
    if (m_state == eDCSP_STATE::MyFurniture) initScrollFuriture();
}

void UIDecoShop::refreshCellsNeeding(const std::vector<int>& materials) {
    scene().accumUiReset();
    for (const auto& cell : m_list->getItems<UIDecoShopDP>()) {
        const MaterialIds& used = cell->getItem().mtrl;
        // One shared id is enough: a piece made from 3 and 7 is reset when 7 was used. An empty
        // list resets no card.
        if (std::ranges::find_first_of(used, materials) != used.end()) cell->resetDp();
    }
}

void UIDecoShop::onSelectFurnituerDP(UIDecoShopDP* cell) {
    // Noted before the checks, so that a refused card is remembered too.
    m_rememberedCell = m_list->indexOfItem(cell);
    const FurnitureData& piece = cell->getItem();
    const Place belongs = lifeGoodsPlace(piece);
    if (belongs != Place::Any && belongs != player().m_place) return;
    if (piece.isInGarden() && player().m_place == Place::Salon) {
        PopupClever::showMessage("請設置在庭院。");
        return;
    }
    if (quests().IsOnTutorial(tutorial::kChooseFurniture)) {
        // During this step the tutorial's own piece is the one that reacts; taking it moves the
        // arrow on before the placing begins.
        if (piece.ObjectNum != tutorial::kFurnitureObject) return;
        quests().HideArrowPositon();
        quests().m_arrow_sub = tutorial::arrow::kConfirmPlacement;
        quests().SetTutorialGuide(false);
    }
    handOver(piece, m_state == eDCSP_STATE::MyFurniture);
}

void UIDecoShop::onBtnClose() {
    // Done before closing, because UIDecoShopBackToGamePlay reads the selected tabs into
    // m_remembered.
    if (m_site == eDECOSHOP_TAB_KIND::Garden) tabSet(Sites, static_cast<int>(eDECOSHOP_TAB_KIND::Structure));
    UIDecoShopBackToGamePlay(false);
    PopupCollectionComplete::showIfWaiting();
    playEffect(Sound::Close);
}

void UIDecoShop::UIDecoShopBackToGamePlay(bool stayInDeco) {
    // constructorCommon reads this flag to force a refill, so it must not outlive the visit.
    CollectionSetManager::getInstance()->setIsFurQuick(false);
    settleDecoration(stayInDeco);
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::Play);
    // A guided visit during a tutorial quest doesn't overwrite the place the player had reached.
    if (!quests().IsTutorialQuest()) {
        m_remembered = {getSelectedSiteTabKey(), getSelectedNpcTabKey(), m_category.value_or(furnitureCategory::kAll),
                        m_site == eDECOSHOP_TAB_KIND::Heart};
    }
    scene().accumUiRemove();
    stopPolling();
    removeFromParent(false);
}

void UIDecoShop::setControlEnable(bool enabled) {
    for (ScrollList* list : std::initializer_list<ScrollList*>{m_picker, m_list}) {
        list->setEnable(enabled);
        list->setScrollable(!quests().IsTutorialQuest());
    }
}

void UIDecoShop::loopCheckTouched(float elapsed) {
    constexpr GAME_POPUP_STATE kOwn = GAME_POPUP_STATE::DecoShop;
    const bool onTop = ZamUtility::getGamePopupState() == kOwn;
    setControlEnable(onTop);
    if (onTop) runCatEventClock(elapsed);

    // This comes before the polling below, so that a press on a barred button is dropped and not
    // answered in the same pass.
    if (quests().IsTutorialQuest()) {
        // The tutorial has one way through the shop.
        if (!quests().IsOnTutorial(kLeaveShopStep)) unselectButtons({m_close});
        unselectButtons({m_myFurniture});
    }
    if (pollButtonsIn(kOwn, {m_close, m_myFurniture}) || pollButtonsIn(kOwn, m_sortButtons)) return;
    if (!pollTabs()) return;
    showSortOptions(false);
    playEffect(Sound::Tap);
}
