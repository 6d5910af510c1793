#include "game/net/replies/ZamCallBackCollection.h"

#include "game/data/staff/NpcGifts.h"
#include "game/net/replies/ReplyActions.h"
#include "game/scene/GameScene.h"

void ZamCallBackCollection::callBackCollitemMy(const Reply& reply) {
    if (!reply.succeeded()) return;
    for (const auto& [gift, amount] : pairsOf(reply.data())) NpcGiftInven::getInstance()->set(gift, amount);
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->onStartGiveGift();
}
