/*
 * Builds the requests about babies and sends them to the Baby endpoint. The two queries name their
 * owner through ownerId, so during a visit they ask about the host, while the rest act for the
 * player. Requests tied to one baby look it up in BabyManager first and are dropped if it is not
 * there. The last argument of send comes back with the reply, which is how a handler learns the
 * crib key or the purpose.
 */
#include "game/net/requests/ZamSendDataBaby.h"

#include <algorithm>

#include "game/data/family/BabyManager.h"
#include "game/net/friends/tFriendInfo.h"

namespace {

constexpr int kNoKey = -1;

// The crib of the first baby while it is the only one and has not begun to grow.
int firstBabyKey() {
    constexpr int kNotGrowingYet = -1;
    const BabyManager::Babies& babies = BabyManager::instance()->getGrowingBabies();
    if (babies.size() != 1) return kNoKey;
    const babyCharacterData& baby = *babies.front();
    return baby.babyNumber == 1 && baby.growthStep == kNotGrowingYet ? baby.furnitureKey : kNoKey;
}

// Materials are sent as one entry per unit: amount 3 of material 12 gives 12, 12, 12. Other
// rewards are a single entry holding the amount. The clamp turns a negative amount into an empty
// list instead of a huge count.
RequestList rewardList(const babyPeriodicReward& reward) {
    if (reward.reward_type != BabyRewardType::Material) return listOf(reward.reward_amount);
    return RequestList(std::max(reward.reward_amount, 0), reward.reward_mtrlNum);
}

}  // namespace

RequestValue ZamSendDataBaby::ownerId() {
    const tFriendInfo* host = isVisitingFriend() ? visitedFriend() : nullptr;
    // Falls back to the player when a visit has no friend record.
    return host ? RequestValue(std::to_string(host->nUserID)) : RequestValue(userId());
}

void ZamSendDataBaby::callZamSendDataPutBabyInfo(int pick, const std::string& name, int key, int flag) {
    // Replaced before sending, so the request and the echo carry the same key. It stays -1 if
    // firstBabyKey finds no match.
    if (key == kNoKey) key = firstBabyKey();
    send(Endpoint::Baby, "putbabyinfo",
         listOf(userId(), typedText(name), pick, 0, 0, "DISABLED", 0, 0, 0, "BABYNOTE COMMENT AND TITLE WAS DISABLED",
                key, flag),
         key);
}

void ZamSendDataBaby::callZamSendDataGetBabyStat() { send(Endpoint::Baby, "getbabystat", listOf(ownerId())); }

void ZamSendDataBaby::callZamSendDataGetBabyInfo(BabyListPurpose purpose) {
    send(Endpoint::Baby, "getbabyinfo", listOf(ownerId(), listsGrownBabies(purpose) ? "1" : RequestValue()), purpose);
}

void ZamSendDataBaby::callZamSendDataUpdateBabyInfo(int baby) {
    send(Endpoint::Baby, "updatebabyinfo", listOf(userId(), baby));
}

void ZamSendDataBaby::callZamSendDataBuyBabySlot() { send(Endpoint::Baby, "buybabyslot", listOf(userId())); }

void ZamSendDataBaby::callZamSendDataUpdateBabyReward(int kind, int babyNumber) {
    if (const babyCharacterData* baby = BabyManager::instance()->getGrowingBabyAtBNumber(babyNumber)) {
        send(Endpoint::Baby, "updatebabyreward", listOf(userId(), kind, babyNumber), baby->furnitureKey);
    }
}

void ZamSendDataBaby::callZamSendDataCheckBabyReward(int babyNumber) {
    if (const babyCharacterData* baby = BabyManager::instance()->getGrowingBabyAtBNumber(babyNumber)) {
        send(Endpoint::Baby, "babyrewardstate", listOf(userId(), babyNumber), baby->furnitureKey);
    }
}

void ZamSendDataBaby::callZamSendDataBabyCompleteReward(int babyId, int babyNumber, bool withKey) {
    const babyPeriodicReward* reward = BabyManager::instance()->getPeriodicRewardDataByBabyID(babyId);
    const babyCharacterData* baby = BabyManager::instance()->getGrownBabyAtBabyNum(babyNumber);
    // The baby is needed only for its key; without withKey a missing baby is allowed and 0 is
    // sent.
    if (!reward || (withKey && !baby)) return;
    send(Endpoint::Baby, "babytoadult",
         listOf(userId(), reward->reward_type, rewardList(*reward), babyNumber, withKey ? baby->furnitureKey : 0));
}
