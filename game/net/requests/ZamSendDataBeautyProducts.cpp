/*
 * Sends the order and the collection of beauty products to the Item endpoint. An order also raises
 * a pending flag in the player's record before it leaves.
 */
#include "game/net/requests/ZamSendDataBeautyProducts.h"

#include <chrono>

#include "game/data/items/BeautyMtrlManager.h"
#include "game/data/player/ZamGameData.h"

void ZamSendDataBeautyProducts::callDataBeautyProductsOrder(int stand, const BeautyMtrlData& product) {
    constexpr int kOrderCode = 5;
    // The product stores minutes but the request carries seconds: 90 becomes 5400.
    const auto seconds = std::chrono::seconds(std::chrono::minutes(product.minutes)).count();
    ZamGameData::sharedData()->m_bBeautyOrderPending = true;
    send(Endpoint::Item, "bmorder",
         listOf(userId(), stand, product.quantity, product.gold, product.material, seconds, kOrderCode));
}

void ZamSendDataBeautyProducts::callDataBeautyProductsgather(int bpKey, int kind, int flag, int value) {
    // `value` is not part of the request proper; it only comes back with the reply.
    send(Endpoint::Item, "bmgather", listOf(userId(), bpKey, kind, flag), listOf(value));
}
