#include "game/screens/shop/PopupMonthlyCashBuy.h"

PopupMonthlyCashBuy* PopupMonthlyCashBuy::create(bool) {
    NOT_BUILT();
    return {};
}

void PopupMonthlyCashBuy::onClose() { NOT_BUILT(); }
