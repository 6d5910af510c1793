// The furniture shop, and the player's own furniture in store: filtered by a site tab, a clerk tab and a category.
// The game layer keeps the one instance between visits, so it reopens where the player left it.
#pragma once

#include "game/furniture/shop/FurnitureShopPanel.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CStorePicker;
class cUICustomScroll;
class cUIPickerScroll;
class UIDecoShopDP;
enum class eDCSP_STATE : int;

class UIDecoShop : public FurnitureShopPanel {
public:
    /// Opens the screen on a piece, on a kind, or (with -1 for both) where it was left. A quick opening also
    /// outlines the pieces of that kind and tier.
    void constructorCommon(eDCSP_STATE state, int kind, int objectNumber, bool quick, bool waitMyItems);
    void UIDecoShopBackToGamePlay(bool stayInDeco) override;

    eDCSP_STATE getShopState() const { return m_state; }
    void setShopState(eDCSP_STATE state);
    /// The life and pet tabs exist for the player's own furniture only.
    void showPetTab() { showOwnGoodsTabs(true); }
    void hidePetTab() { showOwnGoodsTabs(false); }

    /// Refills the list for a category, or from its start for the current one.
    void initScrollFuriture(std::optional<eFURNITURE_CATEGORY> category = std::nullopt);
    /// The reply with the player's furniture has arrived.
    void onMyItemsArrived();
    /// Redraws the currency bar, and the cards of the pieces that use any of these materials.
    void refreshCellsNeeding(const std::vector<int>& materials);

    void createControl(UIResource* resource) override;
    void setControlEnable(bool enabled) override;
    void loopCheckTouched(float elapsed) override;

    /// A press on a tab, found by its button.
    void onBtnToggle(cUIButton* sender);
    void onBtnDecoSubTab(cUIButton*) {}

private:
    static constexpr int kSortOptions = 4;

    /// A tab is two buttons, of which one shows.
    struct Tab {
        cUIButton* on = nullptr;
        cUIButton* off = nullptr;
    };
    enum Group { Sites, HomeClerks, OfficeClerks, HomeClerksPage2, OfficeClerksPage2, GroupCount };
    /// What the category picker was built for.
    struct Page {
        eDECOSHOP_TAB_KIND site;
        eNPC_CATEGORY clerk;
        bool operator==(const Page&) const = default;
    };
    struct Selection {
        Place where = Place::Any;
        eNPC_CATEGORY clerk = -1;
        eFURNITURE_CATEGORY category = furnitureCategory::kAll;
        bool heart = false;
    };

    void build();
    Selection openingSelection() const;
    void onBtnClose();
    void onBtnMyFurniture();
    void onBtnSort(cUIButton* sender);
    void showSortOptions(bool show);
    void changeSortBtnIcons();
    void initScrollCategory();
    void selectScrollCategory(eFURNITURE_CATEGORY category);
    void onSelectCategoryDP(CStorePicker* cell);
    std::vector<UIDecoShopDP*> makeCells() const;
    void onSelectFurnituerDP(UIDecoShopDP* cell);

    // UIDecoShopTabs.cpp
    void createTabControl(const UIResource& resource);
    void addTabs(const UIResource& resource, const char* pattern, std::initializer_list<Group> groups);
    void tabSet(Group group, int index);
    void turnPage(int page);
    void showSelectedTab();
    /// Goes to the site and to the clerk's page and tab, without filling anything.
    void setQuickGoToFlow(const Selection& selection);
    void tabSetVisible();
    void showOwnGoodsTabs(bool show);
    std::optional<Group> clerkGroup() const;
    Place getSelectedSiteTabKey() const;
    eNPC_CATEGORY getSelectedNpcTabKey() const;
    bool pollTabs();

    eDCSP_STATE m_state{};
    int m_targetKind = -1;
    int m_targetObject = -1;
    bool m_quick = false;
    bool m_isWaitingMyShopItem = false;
    Selection m_remembered;
    int m_rememberedCell = 0;

    eDECOSHOP_TAB_KIND m_site = eDECOSHOP_TAB_KIND::Home;
    int m_clerkPage = 0;
    int m_clerkTab = 0;
    bool m_ownGoodsTabsShown = false;
    std::optional<Page> m_pickerPage;
    std::vector<eFURNITURE_CATEGORY> m_categories;
    std::optional<eFURNITURE_CATEGORY> m_category;
    /// The sort in force, then those on offer.
    std::array<DECOSHOP_DP_SORT_KIND, kSortOptions + 1> m_sorts{
        DECOSHOP_DP_SORT_KIND::Default, DECOSHOP_DP_SORT_KIND::DecoPoints, DECOSHOP_DP_SORT_KIND::Gold,
        DECOSHOP_DP_SORT_KIND::Cash, DECOSHOP_DP_SORT_KIND::New};

    std::array<std::vector<Tab>, GroupCount> m_tabs;
    std::array<cUIButton*, kSortOptions + 1> m_sortButtons{};
    std::array<Sprite*, kSortOptions + 1> m_sortIcons{};
    cUIButton* m_close = nullptr;
    cUIButton* m_myFurniture = nullptr;
    cUIButton* m_pageLeft = nullptr;
    cUIButton* m_pageRight = nullptr;
    Sprite* m_storeTitle = nullptr;
    Sprite* m_storageTitle = nullptr;
    Sprite* m_arrowDown = nullptr;
    Sprite* m_arrowUp = nullptr;
    Sprite* m_listBackground = nullptr;
    Sprite* m_pickerBackground = nullptr;
    Sprite* m_pointer = nullptr;
    Label* m_hint = nullptr;
    cUIPickerScroll* m_picker = nullptr;
    cUICustomScroll* m_list = nullptr;
};
