// Replies about the player's account: start-up, maps, level-ups, rooms and purchases.
#pragma once

#include "game/net/ReplyHandlers.h"

// Positions in the "user" list of "init" and "finit".
enum class UserField { Id, Nickname, Gold, Gems, Level, Exp, Unused, Hearts, WorkExp, WorkLevel };

class ZamCallBackUser : public ReplyHandlers<ZamCallBackUser> {
public:
    static void callBackGameInit(const Reply& reply);
    static void callBackInitMap(const Reply& reply);
    static void callBackGetAutoTrashInfo(const Reply& reply);
    static void callBackBuyAutoTrash(const Reply& reply);
    static void callBackBuyPakageItem(const Reply& reply);
    static void callBackGetMonthlyCash(const Reply& reply);
    static void callBackBabyStamp(const Reply& reply);
    static void callBackExtendMap(const Reply& reply);
    static void callBackBuyGold(const Reply& reply);
    static void callBackSiteUID(const Reply& reply);
    static void callBackFriendInit(const Reply& reply);
    static void callBackNewCharacMake(const Reply& reply);
    static void callBackUserLevelUp(const Reply& reply);
    static void callBackBabyReturn(const Reply& reply);
    static void callBackUserWorlLevelUp(const Reply& reply);
    static void callBackBuyRoom(const Reply& reply);
    static void callBackCheckNickName(const Reply& reply);
    static void callBackGetGuestSocialID(const Reply& reply);
    static void callBackGetPaymentKey(const Reply& reply);
    static void callBackCheckItem(const Reply& reply);
    static void callBackPayinfo(const Reply& reply);

    // Sends what can wait until the first map is on screen; once for each player record.
    static void CallSeverAfterLoadResource();

    // No mode selects these.
    static void callBackGameExistUserData(const Reply& reply);
    static void callBackServerTime(const Reply& reply);

private:
    static void callBackGameInitExistUser(const Reply& reply);
    static void callBackGameInitNoUser(const Reply&) {}
    static void processForFriendInitUser(const ReplyValue& user);
    static void processForFriendInitClerk(const ReplyValue&) {}
    static void setInfoFurnitureFunc(const ReplyValue& rows);
};
