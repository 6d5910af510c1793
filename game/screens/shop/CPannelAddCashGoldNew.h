// The cash shop: gems for money, and gold and cleaning tickets for gems.
#pragma once

#include "game/core/Property.h"
#include "game/scene/ScreenArguments.h"
#include "game/ui/UIBase.h"
#include "game/ui/UITabControl.h"

class GameSceneTopAccumUI;
class PopupClever;
class UICashGoldShop;
class cUICustomScroll;
struct CashData_Qm;
struct GoldData_Qm;

class CPannelAddCashGoldNew : public UIBase {
public:
    explicit CPannelAddCashGoldNew(tCashShop kind);

    // Anything but the gems means the gold.
    void selectTab(tCashShop kind);
    void setDPList();
    // While a purchase is in progress the shop takes no taps.
    void setItemSelect(bool inProgress) { m_purchasing = inProgress; }
    void setControlEnable(bool enabled) override;
    void resetGoldCash();
    // Gives the row that carries the first-purchase mark its look after a purchase.
    void cashFirstBuyAfterSetting();
    static void buyCashErrPopup();

    // The store's answer, which waits for the next frame.
    PROPERTY(ePOPUP_PAYMENT_TYPE, PaymentPopupType, ePOPUP_PAYMENT_TYPE::None);
    void checkPaymentPopup();

    void onTabCash() { onTab(tCashShop::Gems); }
    void onTabGold() { onTab(tCashShop::Gold); }
    void onTabTrash() { onTab(tCashShop::CleaningTickets); }
    void onTabPakage() { onTab(tCashShop::Packages); }

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;
    void BackToGamePlay() override;

private:
    void addTab(const UIResource& resource, tCashShop kind, Handler handler);
    void addCashBackBanner();
    void setDPListByShopType();
    template <class Record>
    void addRows(const std::vector<const Record*>& records, float step, int firstColumn = 0);

    void onTab(tCashShop kind);
    void onSelectDP(UICashGoldShop* row);
    void onSelectMonthlyDP(UICashGoldShop* row);
    void askToBuyGold(const GoldData_Qm& pack);
    PopupClever* gemQuestion(const char* text, const CashData_Qm& pack);
    void onCashBuyYes(PopupClever* question);
    void onGoldBuyYes();
    void onCashChargeYes();
    void onPopupClickNo() { setItemSelect(false); }
    void onBtnX();

    tCashShop m_kind;
    bool m_purchasing = false;
    Ref<UITabControl> m_tabs = makeRef<UITabControl>();
    cUICustomScroll* m_list = nullptr;
    cUIButton* m_close = nullptr;
    cUIButton* m_free = nullptr;
    GameSceneTopAccumUI* m_currencies = nullptr;
};
