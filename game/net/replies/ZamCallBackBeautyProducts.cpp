#include "game/net/replies/ZamCallBackBeautyProducts.h"

#include "game/net/replies/ReplyActions.h"
#include "game/screens/shop/UIBeautyProducts.h"

void ZamCallBackBeautyProducts::callBackBeautyProductsOrder(const Reply& reply) {
    enum Field { Cost = 2, Product = 4 };
    playerRecord().m_bBeautyOrderPending = false;
    if (!reply.succeeded()) return;
    const int product = reply.data()[Product].toInt();
    playerRecord().reduceGold(reply.data()[Cost].toInt());
    if (!isPlayState(ZamUtility::getGamePopupState())) return;
    if (auto* screen = ZamUtility::findScreen<UIBeautyProducts>(GAME_POPUP_STATE::Play)) {
        screen->recvMsg_BeautyProductsOrder(product);
    }
}

void ZamCallBackBeautyProducts::callBackBeautyProductsgather(const Reply&) {}
