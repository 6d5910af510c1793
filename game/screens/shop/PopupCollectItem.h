// Exchanges a collection's points for one of its pieces of furniture.
#pragma once

#include "game/ui/UIBase.h"

struct CollectData;
struct FurnitureData;

class PopupCollectItem : public UIBase {
public:
    PopupCollectItem(const CollectData* collection, int slot, bool done);

    // The server made the exchange.
    void recvCompletePurchase();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtons({m_yes, m_no, m_ok}); }

private:
    void onSelectYes();
    void onSelectNo();

    const CollectData* m_record;
    int m_slot;
    bool m_done;
    const FurnitureData* m_furniture = nullptr;
    Label* m_message = nullptr;
    Label* m_value = nullptr;
    Node* m_icon = nullptr;
    cUIButton* m_yes = nullptr;
    cUIButton* m_no = nullptr;
    cUIButton* m_ok = nullptr;
};
