// Requests about quests, the daily bonus, the daily-quest combo and the challenges.
#pragma once

#include <vector>

#include "game/net/ZamSendData.h"

struct QuestData;

class ZamSendDataQuest : public ZamSendData {
public:
    // The two sets of challenge counters.
    static constexpr int kChallengeSet = 0;
    static constexpr int kWeeklySet = 1;

    static void callGameQuestState();
    // Sends nothing for a quest without a slot or a story number.
    static void callGameQuestUpdate(const QuestData* quest);
    static void callGameQuestUpdateMulti(const std::vector<const QuestData*>& quests);
    static void callMyDailyBonus();
    static void callGameJoinDays(int unusedDays);
    static void callGetDailyQuestComboCount();
    static void callGetDailyQuestComboReward(int step);
    static void callSaveChallenge(int set);
    static void callRewardedChallengeList(int set);
    static void callRewardChallenge(int number, int rewardKind, int reward, int set);
};
