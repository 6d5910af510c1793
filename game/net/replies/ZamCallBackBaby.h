// Replies about the babies raised at home.
#pragma once

#include <string>

#include "game/net/ReplyHandlers.h"

class ZamCallBackBaby : public ReplyHandlers<ZamCallBackBaby> {
public:
    static void callBackGetBabyInfo(const Reply& reply);
    static void callBackPutBabyInfo(const Reply& reply);
    static void callBackCheckBabyReward(const Reply& reply);
    static void callBackUpdateBabyReward(const Reply& reply);
    static void callBackBabyCompleteReward(const Reply& reply);
    static void callBackBuyBabySlot(const Reply& reply);
    static void callBackGetBabyStat(const Reply& reply);
    static void callBackGetUpdateBabyInfo(const Reply& reply);

    // True for an empty text, and for a date "YYYY-MM-DD hh:mm:ss" of an earlier year.
    static bool compareWeek(const std::string& text);
};
