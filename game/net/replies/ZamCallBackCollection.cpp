/*
 * Takes over the player's gift counts and the clerks' gift gauges, then has the scene start gift
 * giving with both in place.
 */
#include "game/net/replies/ZamCallBackCollection.h"

#include "game/data/staff/NpcGifts.h"
#include "game/net/replies/ReplyActions.h"
#include "game/scene/GameScene.h"
#include "game/screens/social/GameSceneGiveGift.h"

void ZamCallBackCollection::callBackCollitemMy(const Reply& reply) {
    if (!reply.succeeded()) return;
    enum GaugeField { Clerk, Points, NextGift };
    // The gauges are converted before either store changes, so a gauge that throws leaves both as
    // they were.
    const auto gauges = readAll(reply.state()["npcgift"], [](const ReplyValue& gauge) {
        return GameSceneGiveGift::Gauge{gauge[Clerk].toInt(), gauge[Points].toInt(), gauge[NextGift].toText()};
    });
    for (const auto& [gift, amount] : pairsOf(reply.data())) NpcGiftInven::getInstance()->set(gift, amount);
    GameSceneGiveGift::takeGauges(gauges);
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->onStartGiveGift();
}
