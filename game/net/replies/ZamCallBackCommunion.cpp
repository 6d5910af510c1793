#include "game/net/replies/ZamCallBackCommunion.h"

#include "game/data/staff/NpcInven.h"
#include "game/net/replies/ReplyActions.h"
#include "game/screens/family/cats/UIInteraction.h"
#include "game/screens/family/cats/UIInteractionTrigger.h"

namespace {

enum Field { Level, Gold, Exp };

void storeLevel(int clerkKey, int level) {
    if (InvenNpcInfo* clerk = NpcInven::getInstance()->getInvenCatUserKey(clerkKey)) clerk->communionLevel = level;
}

}  // namespace

void ZamCallBackCommunion::callBackCommLv(const Reply& reply) {
    if (!reply.succeeded()) return;
    const int level = reply.data()[Level].toInt();
    storeLevel(reply.echo()[0].toInt(), level);
    if (auto* panel = activeScreen<UIInteraction>(GAME_POPUP_STATE::CatBonding))
        panel->setInteractionLevel(level, false);
    if (auto* trigger = activeScreen<UIInteractionTrigger>(GAME_POPUP_STATE::TaskPopup))
        trigger->setInteractionLevel(level);
}

void ZamCallBackCommunion::callBackCommReward(const Reply& reply) {
    if (!reply.succeeded()) return;
    const int level = reply.data()[Level].toInt();
    const int gold = reply.data()[Gold].toInt();
    const int exp = reply.data()[Exp].toInt();

    storeLevel(reply.echo()[0].toInt(), level);
    if (auto* panel = activeScreen<UIInteraction>(GAME_POPUP_STATE::CatBonding)) {
        panel->setInteractionLevel(level, true);
        panel->addPendingReward(gold, exp);
    }
}
