// A purchase for real money, from the tap to the store's answer, whether the cash shop or an offer began it.
#pragma once

#include <array>

#include "game/scene/ScreenArguments.h"

struct PRODUCT_ID {
    const char* id;
    const char* price;  // whole New Taiwan dollars
};

namespace storePurchase {

// By the gem pack's position in its table.
inline constexpr std::array<PRODUCT_ID, 6> kGemPacks{{
    {"com.valeplum.qd.item01", "30"},
    {"com.valeplum.qd.item02", "150"},
    {"com.valeplum.qd.item03", "300"},
    {"com.valeplum.qd.item04", "890"},
    {"com.valeplum.qd.item05", "1490"},
    {"com.valeplum.qd.item06", "2990"},
}};
inline constexpr PRODUCT_ID kMonthlyCard{"com.valeplum.qd.item12", "300"};

// Asks the server for the payment key, with which its reply starts the store.
void begin(const PRODUCT_ID& product);
// That reply has come, good or bad: the screen that asked may sell again.
void onKeyAnswered();
// The store's answer. An open cash shop shows it on its next frame; without one it is shown now.
void onStoreResult(ePOPUP_PAYMENT_TYPE result);
// Tells the player, and reports a success to the server.
void showResult(ePOPUP_PAYMENT_TYPE result);

}  // namespace storePurchase
