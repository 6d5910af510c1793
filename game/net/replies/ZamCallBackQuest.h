// Applies the server's answers about quests, the daily bonus, the daily-quest combo and the challenges.
#pragma once

#include <vector>

#include "game/core/Plist.h"
#include "game/net/ReplyHandlers.h"

class ZamCallBackQuest : public ReplyHandlers<ZamCallBackQuest> {
public:
    // How many saved quests have arrived since launch.
    static inline int questCountAtLaunch = 0;

    static void callBackQuestState(const Reply& reply);
    static void callBackGameQuestUpdate(const Reply& reply);
    static void callBackGameQuestUpdateMulti(const Reply& reply);
    static void callBackGameJoinDays(const Reply& reply);
    static void callBackMyDailyBonus(const Reply& reply);
    static void callBackGetDailyQuestComboCount(const Reply& reply);
    static void callBackGetDailyQuestComboReward(const Reply& reply);
    static void callBackSaveChallenge(const Reply& reply);
    static void callBackRewardedChallengeList(const Reply& reply);
    static void callBackRewardChallenge(const Reply& reply);

    // Puts the rows in the order of their addresses.
    static void dailyBonusSorting(std::vector<const PlistRow*>& rows);
};
