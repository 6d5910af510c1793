// The employees screen: the player's own clerks with their level-ups, or the album of those for hire.
#pragma once

#include <array>
#include <vector>

#include "game/scene/ScreenArguments.h"
#include "game/ui/UIBase.h"

class cUICustomScroll;
class GameSceneTopAccumUI;
class UIEmployeesAlbumDP;
class UIEmployeesDP;
struct CatMtrlData;
struct NpcData;
enum class eNPC_LIST_KIND : int;

class UIEmployees : public UIBase {
public:
    explicit UIEmployees(UIEmployees_TYPE type);

    UIEmployees_TYPE getType() const { return m_type; }
    void setDPList();
    void setDPStartedByItem(int clerkId, bool select);
    void BackToGamePlay() override;
    // Also ends the wait for a reply.
    void setControlEnable(bool enabled) override;

    // Each of these refreshes the currency bar.
    void resetAccumUI();
    void setLabelGold() { resetAccumUI(); }
    void setLabelCash() { resetAccumUI(); }
    void setLabelEmployeesNotice() { resetAccumUI(); }

    void recvMsg_BuyCatMtrl();
    void recvMsg_LevelUpCat() { refreshCells(); }
    void recvMsg_UpgradeCat(int clerkKey);
    void requestRefresh() { recvMsg_BuyCatMtrl(); }
    void onPopupBuyCatMtrl(bool canPay, const std::vector<const CatMtrlData*>& materials);

    // The clerk being hired.
    int getPendingClerkId() const;
    int getPendingRow() const;

    // The materials that a level-up still lacks. A level takes three, so a clerk whose record names fewer is never
    // ready and always goes by the purchase popup, even with nothing to buy.
    struct LevelUpNeeds {
        bool ready = false;
        std::vector<const CatMtrlData*> missing;
    };
    static LevelUpNeeds levelUpNeeds(const NpcData& clerk);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void createFilterControl(const UIResource& resource);
    void addTitle(const UIResource& resource);
    eNPC_LIST_KIND getNpcListKind() const;
    void toggleFilter();
    void chooseFilter(cUIButton* choice);
    void refreshCells();

    void onBtnX();
    void upgrade(const NpcData& clerk);
    void onSelectDP(UIEmployeesAlbumDP* cell);
    void onBtnBuyCat_Yes();
    void sendMsg_BuyCatMtrl(const std::vector<const CatMtrlData*>& materials);
    void offerTopUp(tCashShop tab);
    void onBtnGoldCashPopup_No();

    UIEmployees_TYPE m_type;
    bool m_isTouchEnable = true;  // false while a purchase or a level-up waits for its reply
    const NpcData* m_hiring = nullptr;
    cUICustomScroll* m_pScroll = nullptr;
    GameSceneTopAccumUI* m_pTopAccumUI = nullptr;
    ZamSpriteTouch* m_pBtnClose = nullptr;
    cUIButton* m_pBtnFilter = nullptr;
    std::array<cUIButton*, 2> m_filterChoices{};
    Node* m_pFilterArrowUp = nullptr;
    Node* m_pFilterArrowDown = nullptr;
    bool m_filterOpen = false;
};
