#include "game/net/replies/ZamCallBackBeautyProducts.h"

#include "game/net/replies/ReplyActions.h"
#include "game/screens/shop/UIBeautyProducts.h"

// The order screen closed itself before it sent the order, so the notice opens without it.
void ZamCallBackBeautyProducts::callBackBeautyProductsOrder(const Reply& reply) {
    enum Field { Cost = 2, Seconds = 4 };
    // Whatever the answer and wherever the player is: left set, the flag would hold the furniture's taps for ever.
    playerRecord().m_bBeautyOrderPending = false;
    if (!reply.succeeded()) return;
    playerRecord().reduceGold(reply.data()[Cost].toInt());
    if (isPlayState(ZamUtility::getGamePopupState()))
        UIBeautyProducts::recvMsg_BeautyProductsOrder(reply.data()[Seconds].toInt());
}

// Finishing a delivery at once or restoring returned materials costs a gem.
void ZamCallBackBeautyProducts::callBackBeautyProductsgather(const Reply& reply) {
    if (reply.succeeded()) showGems(reply.state()[StateField::Gems].toInt());
}
