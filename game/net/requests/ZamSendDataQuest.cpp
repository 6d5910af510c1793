/*
 * Sends the quest, daily bonus, combo and challenge requests as positional lists that start with
 * the user id. Quest updates share entryOf, which turns a quest into a fixed row, and challenge
 * requests pass the set as the echo, so the reply knows which one it is for. Some builders also
 * change local state before they send: callGameQuestUpdate clears the callback flag and
 * callRewardChallenge records the claim. Each builder holds a BuildMarks, which logs its start and
 * its end.
 */
#include "game/net/requests/ZamSendDataQuest.h"

#include "engine/Log.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"

namespace {

// Marks in the log where a builder's work starts and where it ends.
class BuildMarks {
public:
    explicit BuildMarks(const char* builder) : m_builder(builder) { engine::logLine("%s start", m_builder); }
    BuildMarks(const BuildMarks&) = delete;
    BuildMarks& operator=(const BuildMarks&) = delete;
    // Runs on every normal way out, so the early return of callGameQuestUpdate is logged as an end
    // too.
    ~BuildMarks() { engine::logLine("%s end", m_builder); }

private:
    const char* m_builder;
};

// Position is the format: the progress of the two conditions is in columns five and six, their
// sums in the last two of twelve. callGameQuestUpdate adds the tutorial flag as a thirteenth.
RequestList entryOf(const QuestData& quest) {
    const auto& [first, second] = quest.conditions;
    return listOf(quest.slot, quest.s_episode_num, quest.questNumber, quest.readFlag, first.progress, second.progress,
                  quest.appliedRewardType, quest.appliedRewardValue, quest.completedFlag, quest.gemsPaid, first.sum,
                  second.sum);
}

}  // namespace

void ZamSendDataQuest::callGameQuestState() {
    const BuildMarks marks(__func__);
    send(Endpoint::Quest, "qstatus", listOf(userId()));
}

void ZamSendDataQuest::callGameQuestUpdate(const QuestData* quest) {
    const BuildMarks marks(__func__);
    if (quest->slot == 0 || quest->storyNumber == 0) return;
    RequestList entry = entryOf(*quest);
    entry.emplace_back(quest->tutorialFlag);
    // Cleared before the send, so that a reply handled at once cannot have its flag wiped
    // afterwards.
    QuestBook::getInstance()->setM_isCallbackReceivedQstUpdt(false);
    send(Endpoint::Quest, "qupdate", listOf(userId(), entry), entry);
}

void ZamSendDataQuest::callGameQuestUpdateMulti(const std::vector<const QuestData*>& quests) {
    const BuildMarks marks(__func__);
    RequestList entries;
    for (const QuestData* quest : quests) entries.emplace_back(entryOf(*quest));
    send(Endpoint::Quest, "qupdatem", listOf(userId(), entries));
}

void ZamSendDataQuest::callMyDailyBonus() {
    const BuildMarks marks(__func__);
    const Place place = ZamGameData::sharedData()->m_place;
    // Any place but Home and Salon is sent as Place::Any.
    const bool inBuilding = place == Place::Home || place == Place::Salon;
    send(Endpoint::Quest, "rewarddaily", listOf(userId(), inBuilding ? place : Place::Any));
}

void ZamSendDataQuest::callGameJoinDays(int /*unusedDays*/) {
    const BuildMarks marks(__func__);
    send(Endpoint::Quest, "dailycnt", listOf(userId(), 1));
}

void ZamSendDataQuest::callGetDailyQuestComboCount() {
    const BuildMarks marks(__func__);
    send(Endpoint::Quest, "qcombostat", listOf(userId()));
}

void ZamSendDataQuest::callGetDailyQuestComboReward(int step) {
    const BuildMarks marks(__func__);
    send(Endpoint::Quest, "qcomboupdate", listOf(userId(), step));
}

void ZamSendDataQuest::callSaveChallenge(ChallengeSet set) {
    const BuildMarks marks(__func__);
    RequestList counters;
    for (int counter = 0; counter < kChallengeCounterCount; ++counter) {
        // A counter's position in the list is its enum value, so the order of ChallengeCounter is
        // part of the format.
        counters.emplace_back(ZamGameData::sharedData()->challengeCount(set, static_cast<ChallengeCounter>(counter)));
    }
    send(Endpoint::Quest, "challengesave", listOf(userId(), counters, set), listOf(set));
}

void ZamSendDataQuest::callRewardedChallengeList(ChallengeSet set) {
    const BuildMarks marks(__func__);
    send(Endpoint::Quest, "challengelist", listOf(userId(), set), listOf(set));
}

// The challenge counts as rewarded from now on, so that it cannot be claimed twice; a refusal takes that back.
void ZamSendDataQuest::callRewardChallenge(int number, int rewardKind, int reward, ChallengeSet set) {
    const BuildMarks marks(__func__);
    ZamGameData::sharedData()->rewardedChallenges(set).push_back(number);
    send(Endpoint::Quest, "challengereward", listOf(userId(), number, rewardKind, reward, set), listOf(set));
}
