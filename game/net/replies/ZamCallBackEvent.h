// Replies about the cat event, coupons, the gift box and mini-game rewards.
#pragma once

#include "game/net/ReplyHandlers.h"

// The handlers are static and keep nothing here: results go to the cat event and gift box
// managers, the player record, the settings and whatever screens are open.
class ZamCallBackEvent : public ReplyHandlers<ZamCallBackEvent> {
public:
    static void callBackEventReward(const Reply& reply);
    static void callBackEventRewardList(const Reply& reply);
    // Has an empty body, so this reply changes nothing when it arrives.
    static void callBackTnkReward(const Reply& reply);
    static void callBackGetCatEventInfo(const Reply& reply);
    static void callBackGetCatEventPoint(const Reply& reply);
    static void callBackBuyCatEventBuff(const Reply& reply);
    static void callBackButCatEventItem(const Reply& reply);
    static void callBackGetMiniGameReward(const Reply& reply);
    static void callBackEvnetCheckSerial(const Reply& reply);
    static void callBackGiftBoxList(const Reply& reply);
    static void callBackGiftGet(const Reply& reply);
};
