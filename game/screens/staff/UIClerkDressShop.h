// The shop for the clerks' clothes: a clerk beside the items of one category, for sale or owned.
// While a new player creates the first character it saves instead of selling.
#pragma once

#include <array>

#include "game/screens/staff/StaffPanel.h"

class GCharacter;

enum class CLERK_DRESS_SHOP_TAB { Store = 0, MyItems = 1 };

class UIClerkDressShop : public StaffPanel {
public:
    static constexpr int kCategoryCount = 7;

    /// Opens the shop for one of the clerks on the map, in their order; 0 is the player's own character.
    static void open(int clerkIndex);

    UIClerkDressShop();

    void showAssistant(int index);
    void setDPList() { resetDPList(); }
    void resetDPList();
    void ResultBuyClothes(bool isBought);

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void onEnter() override;
    void onExit() override;

private:
    /// Of the items that are being tried on.
    struct Totals {
        int gold = 0;
        int gems = 0;
        int popularity = 0;
    };

    bool acceptsTaps() const override;
    std::vector<ZamSpriteTouch*> buttons() const override { return m_buttons; }
    bool isStore() const { return m_mode == CLERK_DRESS_SHOP_TAB::Store; }
    int& category() { return m_categories[static_cast<int>(m_mode)]; }
    const GCharacter* clerk() const;

    void addCommand(const UIResource& resource);
    void addCategory(const UIResource& resource);
    void addLabels();
    void GaugingWithPopul();
    void initLabelName();
    void ResetCharacterClothInfo();
    void resetTotals();
    void setMode(CLERK_DRESS_SHOP_TAB mode);
    void stepClerk(int step);

    void onTabStore() { setMode(CLERK_DRESS_SHOP_TAB::Store); }
    void onTabInven() { setMode(CLERK_DRESS_SHOP_TAB::MyItems); }
    void onMenuStore(Node* button);
    void onBtnAction() { isStore() ? onTabInven() : onTabStore(); }
    void onBtnReturn();
    void onBtnAllBuy();
    void onSelectDPBox() {}  // items cannot be tried on yet

    const bool m_creating;
    CLERK_DRESS_SHOP_TAB m_mode = CLERK_DRESS_SHOP_TAB::Store;
    std::array<int, 2> m_categories{};  // the one chosen in each mode
    int m_clerkIndex = 0;
    Totals m_totals;

    cUICustomScroll* m_list = nullptr;
    std::vector<ZamSpriteTouch*> m_buttons;
    cUIButton* m_modeButton = nullptr;
    std::array<Node*, kCategoryCount> m_categoryIcons{};
    Sprite* m_gauge = nullptr;
    Node* m_preview = nullptr;
    Label* m_name = nullptr;
    Label* m_npcNotice = nullptr;
    Label* m_goldTotal = nullptr;
    Label* m_gemTotal = nullptr;
};
