/*
 * Lists the clerks' clothes and buys them.
 */
#include "game/net/requests/ZamSendDataClerkDressShop.h"

#include "game/data/player/ZamGameData.h"

void ZamSendDataClerkDressShop::callLicenseBeautyClerkDressList() {
    send(Endpoint::Npc, "myclothes", listOf(userId()));
}

void ZamSendDataClerkDressShop::callDataBeautyClerkDressBuy(RequestDictionary items, int first, int second) {
    // Raised before sending, so the purchase is already marked as pending when the request leaves.
    ZamGameData::sharedData()->m_bDressBuyPending = true;
    send(Endpoint::Npc, "myclerkdp", listOf(userId(), first, second, std::move(items), 0));
}
