/*
 * Sends the requests about friends, profiles, the guest book and rewards as positional lists. Many
 * name the player by userIdText, others start with the social id or another id, so the first
 * element has to be checked for each mode. Requests about a shop being visited go through
 * sendAboutVisitedFriend, which takes the host from visitedFriend. Text that the player types
 * passes through typedText before it is sent.
 */
#include "game/net/requests/ZamSendDataSocial.h"

#include "game/core/Text.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/friends/tFriendInfo.h"

using std::to_string;

namespace {

std::string ownSocialId() { return QmSocialUserData::sharedQmSocialUserData()->getSocialID(); }

}  // namespace

std::string ZamSendDataSocial::userIdText() { return to_string(userId()); }

// Without a visited friend nothing is sent, and the caller is not told.
void ZamSendDataSocial::sendAboutVisitedFriend(Endpoint endpoint, const char* mode) {
    if (const tFriendInfo* host = visitedFriend()) send(endpoint, mode, listOf(userIdText(), host->nUserID));
}

void ZamSendDataSocial::callFriends() { send(Endpoint::Social, "friends", listOf(userIdText())); }

void ZamSendDataSocial::callGetAddedFriends() { send(Endpoint::Social, "getaddedfriends", listOf(userIdText())); }

void ZamSendDataSocial::callVisitFriends() { send(Endpoint::Social, "getlastvisitfriends", listOf(userIdText())); }

void ZamSendDataSocial::callFindNickName(const std::string& nickname) {
    send(Endpoint::Social, "findnickname", listOf(userIdText(), typedText(nickname)));
}

void ZamSendDataSocial::callFindNaddFriends(const std::string& text) {
    send(Endpoint::Kakao, "findnaddfriends", listOf(userIdText(), typedText(text)));
}

void ZamSendDataSocial::callAddFriend(const std::string& memberNo) {
    send(Endpoint::Social, "addfriend", listOf(userIdText(), memberNo));
}

void ZamSendDataSocial::calldelfriend(int friendUserId) {
    send(Endpoint::Social, "delfriend", listOf(userIdText(), friendUserId), listOf(friendUserId));
}

void ZamSendDataSocial::callSetFavoriteFriend(std::int64_t friendUserId) {
    send(Endpoint::Social, "setfavoritefriend", listOf(userIdText(), friendUserId), listOf(friendUserId));
}

void ZamSendDataSocial::callSetFriendReward(int rewardNumber) {
    send(Endpoint::Kakao, "setfriendreward", listOf(userIdText(), rewardNumber));
}

void ZamSendDataSocial::callSetInviteFriend(const std::string& socialId) {
    // The id is sent with its sign turned: 123 goes out as -123. The subtraction is unsigned
    // because negating the smallest 64-bit value would overflow as signed; here it wraps to
    // itself.
    const auto negated = static_cast<long long>(0ULL - static_cast<unsigned long long>(leadingLongLong(socialId)));
    send(Endpoint::Kakao, "setinvitefriend", listOf(userIdText(), to_string(negated)));
}

void ZamSendDataSocial::callTotalRanking() {
    send(Endpoint::Social, "getranking", listOf(ZamGameData::sharedData()->getM_originalUserID()));
}

void ZamSendDataSocial::callGetUserProfile(const std::string& id, ProfilePurpose purpose) {
    // The purpose goes only into the echo; the server is asked the same thing whatever the reply
    // is for.
    send(Endpoint::User, "getuserprofile", listOf(id), listOf(purpose));
}

void ZamSendDataSocial::callSaveUserProfile(int age, int gender, const std::string& diary, int level) {
    // Set at once, without waiting for the reply; gender 1 gives true and every other value false.
    ZamGameData::sharedData()->m_avatarType = gender == 1;
    send(Endpoint::User, "saveuserprofile", listOf(userIdText(), age, gender, typedText(diary), level));
}

void ZamSendDataSocial::callSaveUserPhoto(const std::string& photo) {
    send(Endpoint::User, "saveuserphoto", listOf(userIdText(), photo));
}

void ZamSendDataSocial::callFriendShopVisit() {
    // Makes the same test as sendAboutVisitedFriend, so a visit counts for the challenge only when
    // a request is made for it.
    if (visitedFriend()) ZamGameData::sharedData()->countChallenge(ChallengeCounter::FriendVisit);
    sendAboutVisitedFriend(Endpoint::Social, "fvisit");
}

void ZamSendDataSocial::callAllCleanFriendShop() { sendAboutVisitedFriend(Endpoint::Social, "fallclean"); }

void ZamSendDataSocial::callMtrlRestoreFriendShop() { sendAboutVisitedFriend(Endpoint::Kakao, "revivemtrlshelf"); }

void ZamSendDataSocial::callMtrlRestoreAccept(int request, int echoed) {
    // `request` is what the server acts on, `echoed` only what comes back with the reply.
    send(Endpoint::Kakao, "setrevivemtrlshelf", listOf(userIdText(), request), listOf(echoed));
}

void ZamSendDataSocial::callGetCollectItem() { send(Endpoint::Kakao, "getcollectitem", listOf(userIdText())); }

void ZamSendDataSocial::callSetCollectItem(int kind, int value) {
    // For kCollectForGem the target is the player, by social id; for any other kind it is the
    // selected member. The target is echoed with the kind, so the reply need not read a selection
    // that may have changed.
    const std::string target = kind == kCollectForGem ? ownSocialId() : ZamGameData::sharedData()->m_selectedMemberNo;
    send(Endpoint::Kakao, "setcollectitem", listOf(userIdText(), target, kind, value), listOf(kind, target));
}

void ZamSendDataSocial::callExchangeCollectItem(int item, int firstOption, int secondOption) {
    send(Endpoint::Kakao, "exchangecollectitem", listOf(userIdText(), item, firstOption, secondOption));
}

void ZamSendDataSocial::callGusetBookList(int owner, int page) {
    // Starts with the owner of the book, not the player, and sends both numbers as text.
    send(Endpoint::Guest, "getguestbook", listOf(to_string(owner), to_string(page)));
}

void ZamSendDataSocial::callGusetBookSave(int owner, int key, const std::string& text) {
    send(Endpoint::Guest, "setguestbook", listOf(userIdText(), to_string(owner), to_string(key), typedText(text)));
}

void ZamSendDataSocial::callGusetBookDelete(int owner, const std::string& messageId) {
    send(Endpoint::Guest, "delguestbook", listOf(to_string(owner), messageId));
}

void ZamSendDataSocial::callGameUnregisted() { send(Endpoint::Social, "exitgame", listOf(userIdText())); }

// Goes by social id, unlike callGameUnregisted, which sends the user id.
void ZamSendDataSocial::callGameRejoingame() { send(Endpoint::Social, "rejoingame", listOf(ownSocialId())); }

void ZamSendDataSocial::callSearchLastPlay(const std::string& temporarySocialId) {
    send(Endpoint::User, "searchlastplay", listOf(temporarySocialId));
}

void ZamSendDataSocial::callLinkPlatfrom(const std::string& platformId) {
    send(Endpoint::User, "linkplatform", listOf(ownSocialId(), platformId));
}

void ZamSendDataSocial::callSetKakakoStoryCnt() { send(Endpoint::Kakao, "setkakaostorycnt", listOf(userIdText())); }

void ZamSendDataSocial::callGetKakakoStoryCnt() { send(Endpoint::Kakao, "getkakaostorycnt", listOf(userIdText())); }
