// Requests about quests, the daily bonus, the daily-quest combo and the challenges.
#pragma once

#include <vector>

#include "game/net/ZamSendData.h"

struct QuestData;
enum class ChallengeSet : int;

class ZamSendDataQuest : public ZamSendData {
public:
    static void callGameQuestState();
    // Sends nothing for a quest without a slot or a story number.
    static void callGameQuestUpdate(const QuestData* quest);
    static void callGameQuestUpdateMulti(const std::vector<const QuestData*>& quests);
    static void callMyDailyBonus();
    static void callGameJoinDays(int unusedDays);
    static void callGetDailyQuestComboCount();
    static void callGetDailyQuestComboReward(int step);
    static void callSaveChallenge(ChallengeSet set);
    static void callRewardedChallengeList(ChallengeSet set);
    static void callRewardChallenge(int number, int rewardKind, int reward, ChallengeSet set);
};
