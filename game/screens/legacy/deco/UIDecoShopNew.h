// The earlier furniture shop: four tabs of categories, a list, and the details of the chosen piece or extension.
// The details are in UIDecoShopNewDetail.cpp, what its buttons buy and sell in UIDecoShopNewPurchase.cpp.
#pragma once

#include "game/core/TilePos.h"
#include "game/furniture/shop/FurnitureShopPanel.h"
#include "game/scene/ScreenArguments.h"
#include "game/screens/legacy/deco/UIDecoShopNewDP.h"

#include <array>
#include <map>

class GameSceneTopAccumUI;
class cUICustomScroll;

class UIDecoShopNew : public FurnitureShopPanel {
public:
    enum Tab { kDecoTab, kCatTab, kHeartTab, kExtendTab, kTabCount };

    /// Where the shop reopens.
    struct LastState {
        bool ownItems = false;
        int tab = kDecoTab;
        int category = 1;
        int listPosition = 0;
        int chosenRow = -1;
    };

    static LastState& lastState();
    static bool removeInfoForLastState();
    static void initStaticVariable();
    /// The side of the salon's floor in tiles. Past the table it is one more than the last; 0 for a level that the
    /// table lacks.
    static int getShopSizeWithShopLevel(int level);
    /// 0 for a size that the table lacks.
    static int getShopLevelWithShopSize(int size);
    static int getHeartCategory(int category);
    /// The left, right and bottom corners of a salon floor of that side.
    static TilePos getPointLeftShopTile(int size);
    static TilePos getPointRightShopTile(int size);
    static TilePos getPointBottomShopTile(int size);
    /// The tiles along the two front edges, from the left corner down to the bottom one and up to the right one.
    static std::vector<TilePos> getListExtendAreaTilePoint(int size);

    /// Category 0 is the one left last; `wantedObject` is chosen at once, unless it is kNoId.
    UIDecoShopNew(int category, int wantedObject, bool flicker);

    void initMoney();
    /// Lists the stored furniture anew, as after a sale.
    void onMyItemsArrived();
    void setControlEnable(bool enabled) override;
    void UIDecoShopBackToGamePlay(bool stayInDeco) override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    static constexpr int kCategoryButtons = 8;
    static constexpr const char* kExtensionPicture = "CH_UI_Resources/Image_Store/expand_icon-hd.png";
    // The cat furniture: one piece each of the first four categories, and the rest up to the level's cap.
    static constexpr int kFirstCatCategory = 5;
    static constexpr int kSingleCategories = 4;

    struct TabControls {
        Sprite* highlight = nullptr;
        cUIButton* button = nullptr;
        Label* name = nullptr;
    };
    struct CategoryControls {
        cUIButton* highlight = nullptr;
        cUIButton* button = nullptr;
        Sprite* icon = nullptr;
    };

    // Tabs, categories and the list
    void addNumberedControl(const UIResource& resource);
    void initSelect();
    void processTabSelect();
    void processCategorySelect(int index);
    void selectTab(int tab);
    void onBtnTab(Node* button);
    void onBtnCategory(Node* button);
    void onBtnMyItemAndStore();
    void onBtnX();
    void initScrollView();
    void resetDP();
    void initDP();
    void addRow(DecoShopNewCell* cell, Handler handler);
    void addFurnitureRow(const FurnitureData* record, int key, bool selectable);
    void setStoreDP();
    void setInvenDP();
    void setExtendDP();
    void chooseFirstRow();
    void setDPStartedByIndex(int column);
    void onSelectDP(UIDecoShopNewDP* row);
    void onSelectExtendDP(UIDecoShopNewExtendDP* row);

    // Details
    void addDetailControl(const UIResource& resource);
    Sprite* sprite(const char* id) const;
    void removeMainDP();
    void setMainDP(int objectNumber);
    void setExtendMainDP();
    void initIconFur();
    void initIconFurCut();
    void showOffer();
    void showPrice(const char* iconId, const std::string& price);
    void furitureCountSet();
    int catFurnitureCap() const;
    void noticeLabelSet();
    std::string noticeText() const;

    // Purchases
    void onBtnItemBuy();
    void onBtnItemSell();
    bool isLimitForFuncFuniture(int category) const;
    void processExtendBuy();
    void pushExtendMapSize();
    void pushWarnigPopup(tCashShop lacking);
    void pushConfirmPopup(const UIDecoShopNewExtendDP& row);
    void onBtnConfirmPopup_Yes();
    void onBtnWarnigPopup_Yes();
    void onBtnHeartPopup_Yes() { setControlEnable(true); }
    void onBtnMapSizePopup_Yes() { setControlEnable(true); }
    void onBtnWarnigPopup_No() { setControlEnable(true); }
    void onBtnConfirmPopup_No() { setControlEnable(true); }

    int m_wantedObject;
    bool m_flicker;
    bool m_scrolledOnce = false;
    std::array<int, kTabCount> m_categoryIndex{};
    std::array<int, kSingleCategories + 1> m_placed{};
    tCashShop m_lacking = tCashShop::Gems;
    const FurnitureData* m_shown = nullptr;
    Weak<UIDecoShopNewDP> m_row;
    Weak<UIDecoShopNewExtendDP> m_extension;

    std::array<TabControls, kTabCount> m_tabs;
    std::array<CategoryControls, kCategoryButtons> m_categories;
    std::map<std::string, Sprite*, std::less<>> m_sprites;
    cUIButtonAction* m_close = nullptr;
    cUIButtonAction* m_toggle = nullptr;
    cUIButtonAction* m_buy = nullptr;
    cUIButtonAction* m_install = nullptr;
    cUIButtonAction* m_sell = nullptr;
    Label* m_price = nullptr;
    Label* m_count = nullptr;
    Label* m_notice = nullptr;
    Node* m_details = nullptr;
    cUICustomScroll* m_list = nullptr;
    GameSceneTopAccumUI* m_topBar = nullptr;
};
