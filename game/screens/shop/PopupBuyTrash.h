// Confirms the purchase of a cleaning ticket or a package, and then says that it is bought.
#pragma once

#include "game/ui/UIBase.h"

struct AllCleanData;
struct PakageItemData;

enum class tPopupTrashType : int { AskTicket, TicketSent, TicketBought, AskPackage, PackageSent, PackageBought };

class PopupBuyTrash : public UIBase {
public:
    PopupBuyTrash(const AllCleanData* ticket, tPopupTrashType stage);
    PopupBuyTrash(const PakageItemData* package, tPopupTrashType stage);

    // The server's answers. After a refusal the question stands again.
    void onBuyOk();
    void afterProcessCallbackBuyPakage();
    void onBuyRefused();

    void onSelectYes();
    void onSelectNo();
    static void onBtnCashPopup_Yes();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void build(const std::string& name, int price);
    void showBought(const char* hint);

    tPopupTrashType m_stage;
    const AllCleanData* m_ticket = nullptr;
    const PakageItemData* m_package = nullptr;
    std::string m_name;
    int m_price = 0;
    cUIButton* m_yes = nullptr;
    cUIButton* m_no = nullptr;
    std::string m_yesPicture;
    Label* m_message = nullptr;
    Label* m_priceLabel = nullptr;
    Sprite* m_gemIcon = nullptr;
};
