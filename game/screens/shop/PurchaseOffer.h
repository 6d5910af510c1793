// What the two offers share: a buy button that starts one store purchase at a time, and a once-a-day rule.
#pragma once

#include "game/screens/shop/StorePurchase.h"
#include "game/ui/UIBase.h"

class PurchaseOffer : public UIBase {
public:
    // After the reply to the last tap on the buy button.
    void allowPurchase() { m_purchasing = false; }

    virtual void onSelectYes() = 0;
    virtual void onClose() = 0;

    void createControl(UIResource* resource) override;

    // What an offer keeps of its days: the day of the month on which it last came unasked (0 for never), and what
    // the player chose that day.
    struct DailyRecord {
        int day = 0;
        int view = 0;
    };
    enum class View : int { Shown = 1, HiddenToday = 2 };
    // Whether the offer may come unasked on that day of the month; the record then counts it as shown. The first
    // time ever only the day is noted.
    static bool passesDailyRule(DailyRecord& record, int today);

protected:
    // The stored settings of an offer's daily rule.
    struct DailyKeys {
        const char* day;
        const char* view;
    };

    PurchaseOffer();

    // Whether the offer may come unasked now; it then counts as shown today.
    static bool isDueToday(const DailyKeys& keys);
    static bool isHidden(const DailyKeys& keys);
    static void storeView(const DailyKeys& keys, View view);

    void buy(const PRODUCT_ID& product);
    void poll(GAME_POPUP_STATE state, cUIButton* further = nullptr);

private:
    bool m_purchasing = false;
    cUIButton* m_buy = nullptr;
    cUIButton* m_close = nullptr;
};

// Puts an offer, if there is one, on the game layer.
bool showOffer(PurchaseOffer* offer, GAME_POPUP_STATE state);
