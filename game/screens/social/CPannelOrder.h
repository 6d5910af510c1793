// The catalogue from which clothes are ordered at a friend's salon: the licences that the friend's clerks can make,
// in six clothing categories, each with its delivery options and an order button.
#pragma once

#include "game/screens/social/OrderRules.h"
#include "game/ui/ZamBaseLayer.h"
#include "game/ui/cUIScrollitem.h"

#include <array>
#include <vector>

class GameScene;
class cUICustomScroll;
class CPannelOrder;

/// One licence of the catalogue.
class CPannelOrderDP : public cUIScrollitem {
public:
    static constexpr float kLevelTalkSeconds = 3.0f;

    CPannelOrderDP(CPannelOrder* panel, PlistRow licence, int index);

    int getItemWidth() override { return orders::kCardWidth; }
    bool touchBeganWithLocation(Point point) override;
    bool touchMovedWithLocation(Point) override { return false; }
    /// Orders when the order button of a free licence is hit.
    bool touchEndedWithLocation(Point point) override;
    void loadSprite() override;
    void removeSprites() override;

    void setLicense(PlistRow licence) { m_licence = std::move(licence); }
    const PlistRow& licence() const { return m_licence; }
    void ShowLevelTalkVisible();
    void HideLevelTalkVisible();
    /// Chooses a delivery option: its sets, its hours and what the clothes earn.
    void CheckRadioButton(int option);

    int option() const { return m_option; }
    int sets() const { return m_sets; }
    bool isTaken() const { return m_taken; }
    void setButtonPressed(bool pressed);

    /// 4 when the touch asks for an order of a free licence, else 0.
    int touchResult(Point point);

private:
    void addPicture(int licence);
    void addLevel();
    void addOptions();
    void addEarnings();
    void addPhoto();
    void showEarnings();

    Weak<CPannelOrder> m_panel;
    PlistRow m_licence;
    int m_index;
    int m_friendship = 0;
    int m_level = 0, m_price = 0, m_exp = 0, m_grade = 0, m_buyType = 0;
    std::string m_takenBy;
    int m_option = 0;
    int m_sets = 0;
    bool m_taken = false;
    bool m_talking = false;

    Weak<Sprite> m_box;
    Weak<Sprite> m_levelOn;
    Weak<Sprite> m_levelDown;
    Weak<Sprite> m_levelTalk;
    Weak<Sprite> m_orderButton;
    std::array<Weak<Sprite>, orders::kDeliveryOptions> m_radios;
    Weak<Sprite> m_check;
    Weak<Label> m_hours;
    Weak<Label> m_goldEarned;
    Weak<Label> m_expEarned;
};

class CPannelOrder : public ZamBaseLayer {
public:
    /// Where the list stands on the canvas, and the cards it shows at once.
    static constexpr Rect kListArea{0, 0, 480, 252};
    static constexpr int kCardsInView = 2;
    static constexpr int kCardsLoadedAtOnce = 4;

    void initWithScene(GameScene* scene);
    /// From a friend's salon, or `reopened` from the management panel's tab, in which case it does not slide in.
    static void open(bool reopened);

    /// Builds the frame with the first category chosen. The caller has put the panel on the game layer.
    void OrderSprites();
    /// The licences that the friend can make; their cards follow with showOrder.
    void setOrderList(const PlistTable& licences);
    void showOrder();
    void BackToGamePlay() override;

    void loopCheckTouched(float) override;
    void selectCategory(int category);
    /// A card's order button: the confirmation, or the message that the player's orders are used up.
    void orderFrom(const CPannelOrderDP& card);

    bool isReopened() const { return m_reopened; }
    void setReopened(bool reopened) { m_reopened = reopened; }
    int category() const { return m_category; }
    const orders::OrderCategories& categories() const { return m_categories; }

private:
    void OrderSpritesUI();
    void ResetDpList();
    void LoadLicenseSprite();
    void onBtnClose();
    void onBtnManage();

    GameScene* m_scene = nullptr;
    PlistTable m_licences;
    orders::OrderCategories m_categories;
    bool m_hasCategories = false;
    int m_category = 0;
    int m_listPosition = 0;
    bool m_listShown = false;
    bool m_reopened = false;

    Weak<Sprite> m_background;
    cUICustomScroll* m_list = nullptr;
    cUIButtonAction* m_close = nullptr;
    cUIButtonAction* m_manageTab = nullptr;
    std::array<cUIButtonAction*, kOrderCategoryCount> m_tabs{};
    std::array<Label*, kOrderCategoryCount> m_tabLabels{};
    Label* m_currentLabel = nullptr;
    Label* m_countLabel = nullptr;
    Weak<Label> m_emptyNote;
};
