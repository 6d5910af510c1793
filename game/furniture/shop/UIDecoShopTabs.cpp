// The furniture shop's row of site tabs and, for the home and the salon, its two pages of clerk tabs.
#include "game/furniture/shop/UIDecoShop.h"

#include "game/data/quest/QuestBook.h"

#include <algorithm>

namespace {

/// A tab's key is the place of a site, or a clerk's category.
struct TabEntry {
    const char* label;
    int key;
};

constexpr int keyOf(Place place) { return static_cast<int>(place); }

/// In the order of eDECOSHOP_TAB_KIND.
constexpr TabEntry charTabSite[] = {
    {"家裡-功能性", keyOf(Place::Home)}, {"公司-功能性", keyOf(Place::Salon)}, {"裝飾家具", keyOf(Place::Both)},
    {"愛心家具", keyOf(Place::Both)},    {"庭院", keyOf(Place::Garden)},       {"生活", keyOf(Place::LifeItems)},
    {"寵物", keyOf(Place::Home)},
};
constexpr TabEntry charTabNpcHome[] = {{"共用", 0}, {"阿倫", 2}, {"小梅", 3}, {"書書", 4}, {"琴琴", 5},
                                       {"畫畫", 6}, {"跑跑", 7}, {"茶茶", 8}, {"星星", 10}};
constexpr TabEntry charTabNpcFirm[] = {{"共用", 0},  {"阿倫", 2},  {"彩彩", 11},   {"捲捲", 12}, {"亮亮", 13},
                                       {"粉粉", 14}, {"香香", 15}, {"時尚哥", 16}, {"喀嚓", 17}};
constexpr TabEntry charTabNpcHomeSp[] = {{"共用", 0}, {"花花", 32}, {"糖糖", 34}, {"雲雲", 35}};
constexpr TabEntry charTabNpcFirmSp[] = {{"共用", 0},  {"泡泡", 18}, {"柔柔", 19},
                                         {"晶晶", 31}, {"莉莉", 33}, {"飛飛", 36}};

struct GroupLook {
    std::span<const TabEntry> tabs;
    const char* icons = nullptr;
    // Added to the tab's index. The first clerk on a second page, index 1, gets icon 8 + 1 = 9,
    // where the first page stopped at 8.
    int firstIcon = 0;  // the number of tab 0's icon, if it had one
};

constexpr const char* kHomeIcons = "CH_UI_Resources/Image_ShopDeco/home_icon_%02d";
constexpr const char* kOfficeIcons = "CH_UI_Resources/Image_ShopDeco/office_icon_%02d";
// Both first-page tables hold eight clerks after the shared tab. A clerk added to one of them
// shifts the icon numbers of the page that follows.
constexpr int kClerksOnFirstPage = 8;

/// In the order of UIDecoShop::Group.
constexpr GroupLook kGroups[] = {
    {charTabSite},
    {charTabNpcHome, kHomeIcons},
    {charTabNpcFirm, kOfficeIcons},
    {charTabNpcHomeSp, kHomeIcons, kClerksOnFirstPage},
    {charTabNpcFirmSp, kOfficeIcons, kClerksOnFirstPage},
};

constexpr int kLastPage = 1;
// The first-page tables go up to 17 and the second-page tables start at 18. `isSecoundPage` picks
// the page by this number alone, so a clerk placed against that split would be looked up in the
// wrong table.
constexpr eNPC_CATEGORY kLastClerkOfFirstPage = 17;
constexpr eNPC_CATEGORY kTutorialClerk = 3;

constexpr TextStyle kSelectedText{14, kWhite};
constexpr TextStyle kUnselectedText{14, color::kBrown};
constexpr TextStyle kHintText{13, color::kBrown};
constexpr float kTabMargin = 8;
// A clerk tab that is not selected makes room for the clerk's icon.
constexpr float kIconShare = 0.2f;
constexpr float kLabelShare = 0.67f;
constexpr float kLabelScale = 0.8f;
constexpr int kDimmedOpacity = 100;

bool isSecoundPage(eNPC_CATEGORY clerk) { return clerk > kLastClerkOfFirstPage; }

/// The first tab with that key; 0 when there is none.
int getTabIndex(std::span<const TabEntry> tabs, int key) {
    // Two keys occur twice among the site tabs, and the first one wins: `Place::Both` gives 2 and
    // `Place::Home` gives 0. The heart and pet tabs cannot be reached by this lookup, so
    // `setQuickGoToFlow` treats them apart.
    const auto found = std::ranges::find(tabs, key, &TabEntry::key);
    return found != tabs.end() ? static_cast<int>(found - tabs.begin()) : 0;
}

void addClerkIcon(cUIButton& button, const std::string& icon) {
    const Size size = button.getContentSize();
    addImage(&button, icon, {size.width * kIconShare, size.height / 2});
    button.setLabelPosition({size.width * kLabelShare, size.height / 2});
    button.getLabel()->setScale(kLabelScale);
}

}  // namespace

void UIDecoShop::createTabControl(const UIResource& resource) {
    if (resource.id == "move_l") m_pageLeft = addButton(resource, [this] { turnPage(0); });
    if (resource.id == "move_r") m_pageRight = addButton(resource, [this] { turnPage(kLastPage); });
    if (resource.id == "sp_npc_tab_bg") {
        Sprite* bar = addSprite(resource);
        m_hint =
            addLabel(bar, "用優雅的裝飾家具裝潢家裡和公司吧。", kHintText, ZamUtility::getRect(bar).size().center());
    }
    addTabs(resource, "sp_tab_%d_site", {Sites});
    addTabs(resource, "sp_tab_%d_npc", {HomeClerks, OfficeClerks});
    addTabs(resource, "sp_tab_%d_sp", {HomeClerksPage2, OfficeClerksPage2});
}

void UIDecoShop::addTabs(const UIResource& resource, const char* pattern, std::initializer_list<Group> groups) {
    const bool on = resource.id.ends_with("_on");
    // An id that does not end in "_on" is tried against the "_off" pattern, so every resource can
    // be passed in without sorting it first.
    const int index = resource.indexIn(pattern + std::string(on ? "_on" : "_off"));
    for (const Group group : groups) {
        const GroupLook& look = kGroups[group];
        // The home and the salon share their resources though their tables differ in length. On
        // the second page index 5 makes a button for the salon, which has six tabs, and none for
        // the home, which has four.
        if (index < 0 || index >= std::ssize(look.tabs)) continue;
        cUIButton* button = addPlainButton(resource, look.tabs[index].label, on ? kSelectedText : kUnselectedText,
                                           [this, group, index] { tabSet(group, index); });
        shrinkToWidth(button->getLabel(), button->getContentSize().width - kTabMargin);
        if (!on && look.icons && index > 0) addClerkIcon(*button, format(look.icons, look.firstIcon + index));
        // The two halves of a tab come from separate resources. Whichever is first sizes the row;
        // the second resize asks for the same size and keeps the buttons already stored.
        m_tabs[group].resize(look.tabs.size());
        (on ? m_tabs[group][index].on : m_tabs[group][index].off) = button;
    }
}

// Handles both kinds of tab: a clerk tab changes the index within the current page, a site tab
// changes the site and keeps the page number.
void UIDecoShop::tabSet(Group group, int index) {
    if (group != Sites) {
        m_clerkTab = index;
    } else if (const eDECOSHOP_TAB_KIND site{index}; std::exchange(m_site, site) != site) {
        // The old index belongs to another table. Index 5 of the salon's second page would lie
        // past the end of the home's, and `getSelectedNpcTabKey` reads the table without a bounds
        // check.
        m_clerkTab = 0;
    }
    showSelectedTab();
}

// The categories and the list follow the tab shown: a page turn selects the page's shared tab, which may be another
// clerk than the one the list was filled for. The same tab pressed again refills nothing.
void UIDecoShop::showSelectedTab() {
    tabSetVisible();
    // The comparison uses the clerk's key and not the page number. The shared tabs of both pages
    // have key 0, so turning from one to the other refills nothing.
    if (m_pickerPage != Page{m_site, getSelectedNpcTabKey()}) initScrollCategory();
}

void UIDecoShop::onBtnToggle(cUIButton* sender) {
    for (int group = 0; group < GroupCount; ++group) {
        for (int index = 0; index < std::ssize(m_tabs[group]); ++index) {
            const Tab& tab = m_tabs[group][index];
            // The test for a null sender is needed because half of a tab may be null while its
            // resource has not been seen, and null would then match it.
            if (sender && (tab.on == sender || tab.off == sender)) return tabSet(static_cast<Group>(group), index);
        }
    }
}

// Returns to the shared tab because the index means another clerk in the other page's table.
// Pressing the arrow of the page already shown therefore also selects its shared tab.
void UIDecoShop::turnPage(int page) {
    m_clerkPage = page;
    m_clerkTab = 0;
    showSelectedTab();
}

// Moves the tabs to a selection without filling the list. The site and the page must be set before
// `clerkGroup` is asked, since it reads both. Clerk 19 in the salon gives site tab 1, the second
// page because 19 > 17, and clerk tab 2.
void UIDecoShop::setQuickGoToFlow(const Selection& selection) {
    // The pet tab has the same key as the home's first tab, so a lookup by place would throw the
    // player out of the pets.
    const bool staysOnPets = m_site == eDECOSHOP_TAB_KIND::Pet && m_ownGoodsTabsShown && selection.where == Place::Home;
    if (selection.where == Place::Both && selection.heart) {
        m_site = eDECOSHOP_TAB_KIND::Heart;
    } else if (!staysOnPets) {
        m_site = eDECOSHOP_TAB_KIND{getTabIndex(charTabSite, keyOf(selection.where))};
    }
    m_clerkPage = isSecoundPage(selection.clerk) ? kLastPage : 0;
    const std::optional<Group> clerks = clerkGroup();
    const eNPC_CATEGORY clerk = QuestBook::getInstance()->IsOnTutorial() ? kTutorialClerk : selection.clerk;
    m_clerkTab = clerks ? getTabIndex(kGroups[*clerks].tabs, clerk) : 0;
    tabSetVisible();
}

void UIDecoShop::tabSetVisible() {
    const std::optional<Group> clerks = clerkGroup();
    for (int group = 0; group < GroupCount; ++group) {
        const int selected = group == Sites ? static_cast<int>(m_site) : m_clerkTab;
        for (int index = 0; index < std::ssize(m_tabs[group]); ++index) {
            // Relies on the enum's order: the tabs from `Life` on appear only together with the
            // player's own goods. For clerk tabs an empty `clerks` equals no group, which hides
            // all four rows.
            const bool shown = group == Sites
                                   ? eDECOSHOP_TAB_KIND{index} < eDECOSHOP_TAB_KIND::Life || m_ownGoodsTabsShown
                                   : group == clerks;
            setShown(m_tabs[group][index].on, shown && index == selected);
            setShown(m_tabs[group][index].off, shown && index != selected);
        }
    }
    // The hint fills the bar on sites that have no clerks.
    setShown(m_hint, !clerks);
    for (const auto& [arrow, page] : {std::pair(m_pageLeft, 0), std::pair(m_pageRight, kLastPage)}) {
        setShown(arrow, clerks.has_value());
        // The arrow of the current page is dimmed, the other one fully opaque.
        if (arrow) arrow->setOpacity(page == m_clerkPage ? kDimmedOpacity : kOpaque);
    }
}

void UIDecoShop::showOwnGoodsTabs(bool show) {
    m_ownGoodsTabsShown = show;
    tabSetVisible();
}

// Goes by the place and not by the tab, so the pet tab, which is keyed as home, shows the home's
// clerks too.
std::optional<UIDecoShop::Group> UIDecoShop::clerkGroup() const {
    switch (getSelectedSiteTabKey()) {
        case Place::Home: return m_clerkPage == 0 ? HomeClerks : HomeClerksPage2;
        case Place::Salon: return m_clerkPage == 0 ? OfficeClerks : OfficeClerksPage2;
        default: return std::nullopt;
    }
}

Place UIDecoShop::getSelectedSiteTabKey() const { return Place{charTabSite[static_cast<int>(m_site)].key}; }

// Gives 0, the key of the shared tab, on a site without clerks. During the tutorial it gives the
// tutorial clerk whichever clerk tab is selected.
eNPC_CATEGORY UIDecoShop::getSelectedNpcTabKey() const {
    const std::optional<Group> clerks = clerkGroup();
    if (!clerks) return 0;
    return QuestBook::getInstance()->IsOnTutorial() ? kTutorialClerk : kGroups[*clerks].tabs[m_clerkTab].key;
}

bool UIDecoShop::pollTabs() {
    std::vector<ZamSpriteTouch*> buttons{m_pageRight, m_pageLeft};
    for (const std::vector<Tab>& group : m_tabs) {
        for (const Tab& tab : group) buttons.insert(buttons.end(), {tab.on, tab.off});
    }
    if (QuestBook::getInstance()->IsTutorialQuest()) unselectButtons(buttons);
    return pollButtonsIn(GAME_POPUP_STATE::DecoShop, buttons);
}
