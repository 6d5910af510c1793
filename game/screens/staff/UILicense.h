// The licence screen: the player learns the clerks' licences here, and raises their levels with materials.
#pragma once

#include <optional>
#include <vector>

#include "game/screens/staff/PopupLicense.h"
#include "game/screens/staff/StaffPanel.h"

class UILicenseDP;
struct MtrlData;

class UILicense : public StaffPanel {
public:
    using Materials = std::vector<const MtrlData*>;

    UILicense(bool flag, const LicenseData* license);

    void setDPList();
    void resetDPList() { setDPList(); }
    void setDPStartedByIndex(int index);
    /// Scrolls to the licence, or to the one that leads to it, and marks it until the list moves.
    void setDPStartedByItem(const LicenseData* licence);
    void removeLineSprite() { discard(m_focusLine); }

    void sendMsg_Learn(const LicenseData& licence);
    void sendMsg_Levelup(const LicenseData& licence);
    void sendMsg_BuyMtrl(const Materials& materials);
    void recvMsg_Learn(const LicenseData* licence);
    void recvMsg_Levelup(const LicenseData* licence);
    void recvMsg_LevelupNewLicense(const LicenseData* licence);
    void recvMsg_BuyMtrl();
    void failMsg_Learn() { setControlEnable(true); }
    void failMsg_Levelup();
    void failMsg_BuyMtrl() { setControlEnable(true); }

    // The answers of the popups, each of which has closed by then.
    void onPopupBuyMtrl(bool canPay, const Materials& materials);
    void onPopupAcquireLicense(const LicenseData* licence);

    void createControl(UIResource* resource) override;

private:
    std::vector<ZamSpriteTouch*> buttons() const override;
    void addMenuTab(const UIResource& resource, int menu);
    void Create_BG_Shadow();
    void InitScrollView();
    void loadCells(int first, int end);

    void onMenuItem(cUIButtonTab* tab);
    void onSelectDP(UILicenseDP* cell);
    void onSelectLearnDP(const LicenseData& licence);
    void onSelectLevelupDP(const UILicenseDP& cell);
    template <class Record>
    void announce(POPUP_LC_TYPE kind, const Record* record);
    static void gainExperience(const LicenseData* licence);

    int m_menu = 0;
    std::optional<eLICENSE_GRADE> m_pendingGrade;  // of the licence whose level-up is under way
    cUICustomScroll* m_list = nullptr;
    cUIButton* m_question = nullptr;
    Node* m_shadow = nullptr;
    Node* m_lockPicture = nullptr;
    Node* m_focusLine = nullptr;
};
