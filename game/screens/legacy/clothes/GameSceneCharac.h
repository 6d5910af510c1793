// The earlier clothes shop, in which the player dresses the clerks; for a new player it creates the character.
// Its layout is in GameSceneCharacLayout.cpp, the creation in GameSceneCharacCreation.cpp.
#pragma once

#include "game/screens/legacy/clothes/cCharacDP.h"
#include "game/ui/PopupKinds.h"

#include <array>
#include <vector>

class CzamCharacter;
class PopupTwoButton;
class cUICustomScroll;
struct InvenNpcInfo;

// Works in one of two modes, picked by m_creating when initUI() builds the widgets: the shop with
// header, totals and tabs, or the creation with a tab label and a save button. Lists and chosen
// costs are kept per kind, and m_kind says which entry the screen is working on.
class GameSceneCharac : public ZamBaseLayer {
public:
    GameSceneCharac();

    void showUI();
    void showAssistant(int index);
    int GetCurCharacSex() const;

    // Buying
    int getM_selectGold() const { return m_chosen[m_kind].gold; }
    // Reads the entry of the current m_kind, as the gold getter does, so what is chosen in another
    // kind is not in it. showTotals() takes its figures from total() instead.
    int getM_selectCash() const { return m_chosen[m_kind].gems; }
    /// A new popup, which the shop keeps in place of the last.
    PopupTwoButton* getM_chargePop();
    /// Asks about the item chosen in the current kind.
    void askToBuy(const ClothesRecord& item);
    void ResultBuyClothes(bool success);
    void UpdatePopularPoint() {}

    // The player's own clothes
    void addMyItemWithKind(int kind, int type);
    void delMyItemWithKind(int kind, int type);
    /// Rows with "Kind", "Type" and "Qty".
    void addMyItemsWithList(const PlistTable& items);
    bool IsMyItem(int kind, int type) const;

    void onEnter() override;
    void setControlEnable(bool enabled) override;
    void loopCheckTouched(float) override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    static constexpr int kKinds = ClothesRecord::kKinds;
    using Records = std::vector<ClothesRecord>;
    // Decides which popup GenerateSpritesCreatePopup() builds. chooseSex() moves it on to Confirm.
    enum class CreationStep { ChooseSex, Confirm };
    // The zero defaults matter: a fresh Cost stands for nothing chosen, and
    // resetSelectedGoldCash() relies on that.
    struct Cost {
        int gold = 0;
        int gems = 0;
        int popularity = 0;
    };

    // Layout
    void initUI();
    void initHeader();
    void initshopSprite();
    void initTab(ClothesTab tab);
    void removeTab();
    void shopImageVisible();
    void initLabelGold();
    void initLabelCash();
    void initLabelName(int index);
    void showTotals();
    void showCategoryTab(int index);

    // The popularity gauge
    void setPopularIcon(bool besideTotals);
    void LabelTTFWithBubble();
    void ShowPopularVisible();
    void HidePopularVisible();
    void onBtnPopularGuage();
    void onBtnPopularGuageIcon() { onBtnPopularGuage(); }

    // Lists
    void sortItem();
    void resetDPList();
    void showDPitemList();
    void onBtnCategoryTab(Node* button);
    void switchTab(ClothesTab tab);
    void onBtnShop() { switchTab(ClothesTab::Shop); }
    void onBtnMyInven() { switchTab(ClothesTab::MyItems); }

    // Clerks and trying on
    const InvenNpcInfo* clerkAt(int index) const;
    void stepClerk(int step);
    void onBtnNameArrLeft() { stepClerk(-1); }
    void onBtnNameArrRight() { stepClerk(1); }
    void onSelectDPBox(cCharacDP* cell);
    void AddOriginalCloth(int kind, int type);
    void changeClothesWithClothKind(unsigned part, unsigned type);
    void setAnimationWithIndex(int kind);
    void ApplyChangedClothes() { setAnimationWithIndex(m_kind); }
    void ResetAnimation();
    void unmarkCells();

    // Totals and purchases
    Cost total() const;
    // Puts a zero Cost in every kind. The labels keep their old figures until showTotals() runs.
    void resetSelectedGoldCash() { m_chosen = {}; }
    void resetPrice();
    void ResetCharacterClothInfo();
    void onBtnPrevious();
    void onBtnAllBuy();
    PopupTwoButton* prompt(ConfirmPopup kind);
    void initAllBuyChargePopup();
    void initBuyChargePopup();
    void buy(const Records& items);
    void onBtnX();

    // Creation
    void GenerateSpritesCreatePopup();
    void GenerateSpritesCreateMode();
    void RemovespritesFromCreatePopup();
    void RemovespritesFromCreateMode();
    void chooseSex(int sex);
    void onBtnCreateMale();
    void onBtnCreateFemale();
    // By the time a man has been chosen m_step is Confirm, so this brings up the question and not
    // the choice of sex.
    void onBtnCreateSave() { GenerateSpritesCreatePopup(); }
    void onBtnCreateYes() {}  // accounts are made by the nickname popup
    // Closes the question and leaves m_step at Confirm, so the save button can ask again.
    void onBtnCreateNo() { RemovespritesFromCreatePopup(); }

    Records m_catalogue;
    Records m_owned;
    Records m_worn;
    std::array<Records, kKinds> m_shopLists;
    std::array<Records, kKinds> m_myLists;
    std::array<Cost, kKinds> m_chosen{};

    ClothesTab m_tab = ClothesTab::Shop;
    // The place in the category strip, while m_kind is the Kind value of the records. The two
    // differ, so set them together through showCategoryTab().
    int m_category = 0;
    int m_kind = 0;
    int m_clerkIndex = 0;
    bool m_bought = false;
    Weak<PopupTwoButton> m_chargePopup;
    std::optional<ConfirmPopup> m_question;  // one that the shop answers itself

    // Assigned by initHeader() and extended by initshopSprite(). The category buttons and the two
    // tabs are held apart from it.
    std::vector<ZamSpriteTouch*> m_buttons;
    std::vector<ZamSpriteTouch*> m_categories;
    std::array<Weak<cUIButton>, 2> m_tabs;
    cUICustomScroll* m_list = nullptr;
    CzamCharacter* m_preview = nullptr;
    Label* m_goldLabel = nullptr;
    Label* m_cashLabel = nullptr;
    Label* m_nameLabel = nullptr;
    // What shows on the shop tab and is hidden on the other. The two buttons in it are in
    // m_buttons as well.
    std::vector<Node*> m_totalsGroup;
    Label* m_goldTotal = nullptr;
    Label* m_cashTotal = nullptr;
    Sprite* m_gauge = nullptr;
    Sprite* m_popularIcon = nullptr;
    Sprite* m_bubble = nullptr;
    Label* m_bubbleLabel = nullptr;

    // When set, initUI() stops before the header, so the labels, the gauge and the totals declared
    // above are not built there and their pointers stay null.
    bool m_creating = false;
    CreationStep m_step = CreationStep::ChooseSex;
    int m_sex = 0;
    Node* m_creationPopup = nullptr;
    // The answers are children of m_creationPopup and go with it, so they are cleared whenever the
    // popup is removed.
    std::array<Weak<cUIButtonAction>, 2> m_creationAnswers;
    Node* m_creationTab = nullptr;
    cUIButtonAction* m_save = nullptr;
};
