#include "game/screens/shop/CPannelAddCashGoldNew.h"

CPannelAddCashGoldNew::CPannelAddCashGoldNew(tCashShop) { NOT_BUILT(); }

void CPannelAddCashGoldNew::cashFirstBuyAfterSetting() { NOT_BUILT(); }

void CPannelAddCashGoldNew::resetGoldCash() { NOT_BUILT(); }
void CPannelAddCashGoldNew::setPaymentPopupType(ePOPUP_PAYMENT_TYPE) { NOT_BUILT(); }
