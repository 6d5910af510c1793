/*
 * Sends clerk and cat requests to the Npc endpoint. Most act for the player; only the clerk list
 * can ask for a visited friend. Where the handler needs the arguments again they are echoed,
 * either whole through sendEchoed or as a separate list with values that the request itself leaves
 * out.
 */
#include "game/net/requests/ZamSendDataClerk.h"

#include "game/net/friends/tFriendInfo.h"

void ZamSendDataClerk::sendEchoed(const char* mode, const RequestList& data) { send(Endpoint::Npc, mode, data, data); }

void ZamSendDataClerk::callClerkList() {
    const tFriendInfo* host = isVisitingFriend() ? visitedFriend() : nullptr;
    // A visit without a friend record sends nothing, so the player's own clerks are not fetched in
    // place of the host's.
    if (host || !isVisitingFriend()) send(Endpoint::Npc, "mynpc", listOf(host ? host->nUserID : userId()));
}

void ZamSendDataClerk::callClerkHire() {
    constexpr int kFixedArgument = 2;
    send(Endpoint::Npc, "myclerkhire", listOf(userId(), kFixedArgument, kFixedArgument));
}

void ZamSendDataClerk::callMyClerkGift(int clerk, int gift) {
    send(Endpoint::Npc, "myclerkgift", listOf(userId(), clerk, gift));
}

void ZamSendDataClerk::callMyClerkRewardlike(int clerk) {
    send(Endpoint::Npc, "myclerkrewardlike", listOf(userId(), clerk));
}

void ZamSendDataClerk::callCatBuy(int catId, int row, bool free) {
    // `row` and `free` travel only in the echo; the request names just the cat and the fixed "1".
    send(Endpoint::Npc, "npcbuy", listOf(userId(), std::to_string(catId), "1"), listOf(row, catId, free));
}

void ZamSendDataClerk::callCatSale(int cat) {
    send(Endpoint::Npc, "npcsale", listOf(userId(), std::to_string(cat)), listOf(cat));
}

void ZamSendDataClerk::callDataNpcPlace(int npcId, Place map, int extra) {
    // `extra` is for the handler alone.
    send(Endpoint::Npc, "npcplace", listOf(userId(), npcId, map), listOf(npcId, extra, map));
}

void ZamSendDataClerk::callCatRename(int tag, int cat, const std::string& name) {
    // `tag` is echoed only, and the name is echoed in the same typedText form that was sent.
    send(Endpoint::Npc, "npcchnm", listOf(userId(), cat, typedText(name)), listOf(tag, cat, typedText(name)));
}

void ZamSendDataClerk::callNpcAlbumSee(int first, int second) {
    sendEchoed("npcalbumsee", listOf(userId(), first, second));
}

void ZamSendDataClerk::callNpcLevelUp(int cat) { sendEchoed("npclevelup", listOf(userId(), cat)); }

void ZamSendDataClerk::callNpcGrowUp(int cat) { sendEchoed("npcgrowup", listOf(userId(), cat)); }

void ZamSendDataClerk::callNpcBreeding(int parentA, int parentB) {
    sendEchoed("npcbreeding", listOf(userId(), parentA, parentB));
}

void ZamSendDataClerk::callNpcBreedingIns(int breeding) { sendEchoed("npcbreedingins", listOf(userId(), breeding)); }

void ZamSendDataClerk::callNpcBreedingTM() {
    // With no user id yet, the request is skipped.
    if (userId() != 0) sendEchoed("npcbreedingtm", listOf(userId()));
}
