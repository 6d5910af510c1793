#include "game/net/replies/ZamCallBackPoppoint.h"

#include "game/net/replies/ReplyActions.h"

void ZamCallBackPoppoint::callBackPopPoint(const Reply&) {}

void ZamCallBackPoppoint::callBackRewardPopPoint(const Reply& reply) {
    const ReplyValue& gold = reply.data()["gold"];
    if (reply.succeeded() && gold.exists()) playerRecord().m_popBonusCount = gold.toInt();
}
