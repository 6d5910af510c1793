#include "game/net/replies/ZamCallBackClerkDressShop.h"

#include "game/data/looks/CharacItemsInven.h"
#include "game/net/replies/ReplyActions.h"
#include "game/scene/GameScene.h"
#include "game/screens/staff/UIClerkDressShop.h"

void ZamCallBackClerkDressShop::callBackBeautyClerkDressBuy(const Reply& reply) {
    // A refused purchase ends the wait too: the shop takes no taps while one is pending, and would never again.
    playerRecord().m_bDressBuyPending = false;
    const GameScene* scene = ZamUtility::getGameScenePtr();
    if (UIClerkDressShop* shop = scene ? scene->getM_isUIClerkDressShop() : nullptr) {
        shop->ResultBuyClothes(reply.succeeded());
    }
}

void ZamCallBackClerkDressShop::callBackBeautyClerkDressList(const Reply& reply) {
    enum Field { Part, Type, State };
    if (!reply.succeeded()) return;
    const auto items = readAll(reply.data(), [](const ReplyValue& row) {
        return std::tuple(row[Part].toInt(), row[Type].toInt(), row[State].toInt());
    });
    for (const auto& [part, type, state] : items) CharacItemsInven::getInstance()->set(part, type, state);
}
