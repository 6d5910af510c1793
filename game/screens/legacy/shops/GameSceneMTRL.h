// The older material shop: a shopkeeper with today's three discounted materials, the whole shop and the materials
// owned, each on a tab. A purchase goes into a small bucket, which the shared question sends or empties.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/core/Plist.h"
#include "game/data/older/CmyMtrlInven.h"
#include "game/ui/ZamBaseLayer.h"

class CPannelMTRLDP;
class PopupTwoButton;
class cUIButton;
class cUICustomScroll;

class GameSceneMTRL : public ZamBaseLayer {
public:
    enum Tab { kToday = 0, kShop = 1, kOwned = 2 };
    enum BuyType { kNoBuyType = -1, kGold = 1, kGems = 2 };
    enum class OpenPopup { None = 0, BuyConfirmation = 1, Failure = 2 };
    static constexpr std::size_t kBucketSize = 3;
    static constexpr std::size_t kTodayCount = 3;
    static constexpr int kTodayGemPrice = 3;
    static constexpr int kOtherGemPrice = 5;

    /// Lies on the game layer under the tag of the material shop; its opener sets that state.
    GameSceneMTRL();
    ~GameSceneMTRL() override;

    void onEnter() override;
    void onExit() override;
    void loopCheckTouched(float) override;
    void BackToGamePlay() override;
    void setControlEnable(bool enabled) override;
    /// The shared question has been answered: no popup of this shop is open any more.
    void clearPurchaseStep() { m_openPopup = OpenPopup::None; }

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

    void onBtnToday() { resetTap(kToday); }
    void onBtnShop() { resetTap(kShop); }
    void onBtnInven() { resetTap(kOwned); }
    void onSelectDPBox(CPannelMTRLDP* cell);

    // The bucket, shared with the shared question that sends or empties it.
    static bool addBuyBucket(const SmyMtrl& material);
    static void removeBuyBucketList();
    static void setBuyType(int type) { m_buyType = type; }
    /// One row a material: its id, its count, the buy type, and 1 for one of today's materials, else 2.
    static std::vector<std::vector<std::string>> bucketRows();
    static void sendBuyBucketList();
    static const std::vector<SmyMtrl>& buyBucket() { return m_buyBucketList; }
    static int buyType() { return m_buyType; }
    static bool isTodayMaterial(int id);
    /// What buying one of a material for gems takes, and so what its box and the question show: no table gives the
    /// shop a gem price by level, and a box that showed none offered for nothing what the purchase then charged for.
    static int gemPriceOf(int id) { return isTodayMaterial(id) ? kTodayGemPrice : kOtherGemPrice; }

    // What the server's answer to a purchase would do.
    void MtrlBuySuccess();
    void MtrlBuyFailed(bool flag);
    void TodayMtrlInvalid();

    static inline int m_nTabState = kToday;

    int tab() const { return m_nTabState; }
    int goldPrice() const { return m_goldPrice; }

private:
    struct TodayBox {
        int material = -1;
        Sprite* box = nullptr;
        Sprite* icon = nullptr;
        Sprite* gemIcon = nullptr;
        Label* name = nullptr;
        Label* price = nullptr;
    };

    void sortItem();
    void GenerateSprites();
    void GenerateSpriteAnimation();
    void removeShopkeeper();
    void initTab(int tab);
    void makeTodayBox();
    void makeLists();
    void fillList(cUICustomScroll* list, bool owned);
    void showListCells(cUICustomScroll* list);
    void resetTap(int tab);
    void showCategoryTab(int tab);
    void refreshMoney();
    void askToBuy(int material, const std::string& price);
    bool mayTouchToday() const;

    Size m_windowSize;
    int m_level = 0;
    int m_goldPrice = 0;
    PlistTable m_todayItems;
    PlistTable m_allItems;
    PlistTable m_ownedItems;
    PlistTable m_priceRows;
    SharedTable m_materialTable;
    SharedTable m_priceTable;
    CmyMtrlInven* m_owned = nullptr;

    Label* m_goldLabel = nullptr;
    Label* m_gemLabel = nullptr;
    Weak<Sprite> m_eyes;
    Weak<Sprite> m_mouth;
    Weak<Sprite> m_todayBoard;
    std::array<cUIButton*, 6> m_tabButtons{};  // off and on, for each tab
    cUIButton* m_close = nullptr;
    Label* m_message = nullptr;
    std::array<TodayBox, kTodayCount> m_todayBoxes{};
    cUICustomScroll* m_shopList = nullptr;
    cUICustomScroll* m_ownedList = nullptr;
    int m_selected = -1;
    std::string m_price;
    Weak<PopupTwoButton> m_popup;
    OpenPopup m_openPopup = OpenPopup::None;
    bool m_todayBuilt = false;
    bool m_shopBuilt = false;
    bool m_ownedBuilt = false;
    bool m_todayArmed = true;

    static inline std::vector<SmyMtrl> m_buyBucketList;
    static inline int m_buyType = kNoBuyType;
};
