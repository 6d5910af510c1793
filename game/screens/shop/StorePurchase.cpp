/*
 * Carries a purchase through its stages: the product is noted and a payment key requested, the
 * buttons are freed when the key's reply comes, and the store's result is then shown. No purchase
 * object is kept; the product sits in shared player data, and open screens are looked up afresh at
 * each stage.
 */
#include "game/screens/shop/StorePurchase.h"

#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/screens/shop/CPannelAddCashGoldNew.h"
#include "game/screens/shop/PurchaseOffer.h"

namespace storePurchase {

static CPannelAddCashGoldNew* cashShop() {
    return ZamUtility::findScreen<CPannelAddCashGoldNew>(GAME_POPUP_STATE::CashShop);
}

void begin(const PRODUCT_ID& product) {
    // The product is noted before the request goes out, so it is in place by the time a reply is
    // handled. The price is kept both as text and as a number: "300" is stored as the amount 300.
    QmSocialUserData& identity = *QmSocialUserData::sharedQmSocialUserData();
    identity.setProductID(product.id);
    identity.setProductPay(product.price);
    ZamGameData::sharedData()->setPurchasedAmount(leadingInt(product.price));
    ZamSendDataUser::callGetPaymentKey(product.id, product.price);
}

void onKeyAnswered() {
    // The reply does not say which screen asked, so the cash shop and both offers are each
    // released if open.
    if (CPannelAddCashGoldNew* shop = cashShop()) shop->setItemSelect(false);
    for (GAME_POPUP_STATE state : {GAME_POPUP_STATE::FirstBuyOffer, GAME_POPUP_STATE::MonthlyCard})
        if (auto* offer = ZamUtility::findScreen<PurchaseOffer>(state)) offer->allowPurchase();
}

void onStoreResult(ePOPUP_PAYMENT_TYPE result) {
    if (CPannelAddCashGoldNew* shop = cashShop()) return shop->setPaymentPopupType(result);
    showResult(result);
}

void showResult(ePOPUP_PAYMENT_TYPE result) {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene) return logLine("The store answered %d after the game was left", result);
    scene->popupPayment(result);
    if (result == ePOPUP_PAYMENT_TYPE::Succeeded) ZamSendDataUser::callPayinfo();
}

}  // namespace storePurchase
