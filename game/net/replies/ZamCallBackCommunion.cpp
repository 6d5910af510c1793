/*
 * Carries a cat's new bonding level from the server to the clerk's record and to whichever bonding
 * screens are open. Both handlers find the clerk through the key echoed from the request, and the
 * stored level is updated even with no screen open.
 */
#include "game/net/replies/ZamCallBackCommunion.h"

#include "game/data/staff/NpcInven.h"
#include "game/net/replies/ReplyActions.h"
#include "game/screens/family/cats/UIInteraction.h"
#include "game/screens/family/cats/UIInteractionTrigger.h"

namespace {

enum Field { Level, Gold, Exp };

// The popup over a cat holds the card that opens the bonding panel.
void showOnTriggerCard(int level) {
    const Node* popup = activeScreen<Node>(GAME_POPUP_STATE::TaskPopup);
    if (!popup) return;
    for (const Ref<Node>& child : popup->getChildren()) {
        if (auto* card = dynamic_cast<UIInteractionTrigger*>(child.get())) card->setInteractionLevel(level);
    }
}

// A key that matches no owned clerk is skipped.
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
    showOnTriggerCard(level);
}

// The panel gets the level with its flag set, then holds the gold and exp as pending; neither is
// added to the player here.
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
