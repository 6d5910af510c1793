#include "game/net/requests/ZamSendDataQuest.h"

#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"

namespace {

RequestList entryOf(const QuestData& quest) {
    const auto& [first, second] = quest.conditions;
    return listOf(quest.slot, quest.s_episode_num, quest.questNumber, quest.readFlag, first.progress, second.progress,
                  quest.appliedRewardType, quest.appliedRewardValue, quest.completedFlag, quest.gemsPaid, first.sum,
                  second.sum);
}

}  // namespace

void ZamSendDataQuest::callGameQuestState() { send(Endpoint::Quest, "qstatus", listOf(userId())); }

void ZamSendDataQuest::callGameQuestUpdate(const QuestData* quest) {
    if (quest->slot == 0 || quest->storyNumber == 0) return;
    RequestList entry = entryOf(*quest);
    entry.emplace_back(quest->tutorialFlag);
    QuestBook::getInstance()->setM_isCallbackReceivedQstUpdt(false);
    send(Endpoint::Quest, "qupdate", listOf(userId(), entry), entry);
}

void ZamSendDataQuest::callGameQuestUpdateMulti(const std::vector<const QuestData*>& quests) {
    RequestList entries;
    for (const QuestData* quest : quests) entries.emplace_back(entryOf(*quest));
    send(Endpoint::Quest, "qupdatem", listOf(userId(), entries));
}

void ZamSendDataQuest::callMyDailyBonus() {
    const Place place = ZamGameData::sharedData()->m_place;
    const bool inBuilding = place == Place::Home || place == Place::Salon;
    send(Endpoint::Quest, "rewarddaily", listOf(userId(), inBuilding ? place : Place::Any));
}

void ZamSendDataQuest::callGameJoinDays(int /*unusedDays*/) { send(Endpoint::Quest, "dailycnt", listOf(userId(), 1)); }

void ZamSendDataQuest::callGetDailyQuestComboCount() { send(Endpoint::Quest, "qcombostat", listOf(userId())); }

void ZamSendDataQuest::callGetDailyQuestComboReward(int step) {
    send(Endpoint::Quest, "qcomboupdate", listOf(userId(), step));
}

void ZamSendDataQuest::callSaveChallenge(ChallengeSet set) {
    RequestList counters;
    for (int counter = 0; counter < kChallengeCounterCount; ++counter) {
        counters.emplace_back(ZamGameData::sharedData()->challengeCount(set, static_cast<ChallengeCounter>(counter)));
    }
    send(Endpoint::Quest, "challengesave", listOf(userId(), counters, set), listOf(set));
}

void ZamSendDataQuest::callRewardedChallengeList(ChallengeSet set) {
    send(Endpoint::Quest, "challengelist", listOf(userId(), set), listOf(set));
}

// The challenge counts as rewarded from now on, so that it cannot be claimed twice; a refusal takes that back.
void ZamSendDataQuest::callRewardChallenge(int number, int rewardKind, int reward, ChallengeSet set) {
    ZamGameData::sharedData()->rewardedChallenges(set).push_back(number);
    send(Endpoint::Quest, "challengereward", listOf(userId(), number, rewardKind, reward, set), listOf(set));
}
