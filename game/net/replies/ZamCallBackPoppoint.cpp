/*
 * Logs return codes and, for a successful reward, stores the number under "gold" as
 * m_popBonusCount; an absent number leaves the stored one alone.
 */
#include "game/net/replies/ZamCallBackPoppoint.h"

#include "game/net/replies/ReplyActions.h"

void ZamCallBackPoppoint::callBackPopPoint(const Reply& reply) {
    logLine("updatepoppoint retCode: %d", reply.retCode());
}

void ZamCallBackPoppoint::callBackRewardPopPoint(const Reply& reply) {
    const ReplyValue& gold = reply.data()["gold"];
    if (!reply.succeeded()) return logLine("rewardpoppoint retCode: %d", reply.retCode());
    if (gold.exists()) playerRecord().m_popBonusCount = gold.toInt();
}
