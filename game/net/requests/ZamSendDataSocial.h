// Requests about friends, visits, collect items, guest books, profiles and the social account.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/ZamSendData.h"

// Who asked for a profile, and so what its reply opens.
enum class ProfilePurpose { OwnAtStart = 1, OwnFromFriendWindow = 2, Friend = 3, FriendFromSalon = 4 };

class ZamSendDataSocial : public ZamSendData {
public:
    // The friend lists.
    static void callFriends();
    static void callGetAddedFriends();
    static void callVisitFriends();
    static void callFindNickName(const std::string& nickname);
    static void callFindNaddFriends(const std::string& text);
    static void callAddFriend(const std::string& memberNo);
    static void calldelfriend(int friendUserId);
    static void callSetFavoriteFriend(std::int64_t friendUserId);
    static void callSetFriendReward(int rewardNumber);
    static void callSetInviteFriend(const std::string& socialId);
    static void callTotalRanking();

    // Profiles. `id` is a social id or a member number.
    static void callGetUserProfile(const std::string& id, ProfilePurpose purpose);
    static void callSaveUserProfile(int age, int gender, const std::string& diary, int level);
    static void callSaveUserPhoto(const std::string& photo);

    // In the visited friend's salon.
    static void callFriendShopVisit();
    static void callAllCleanFriendShop();
    static void callMtrlRestoreFriendShop();
    static void callMtrlRestoreAccept(int request, int echoed);

    // Collect items. The kind below buys one for a gem; the others ask a friend for it.
    static constexpr int kCollectForGem = 3;
    static void callGetCollectItem();
    static void callSetCollectItem(int kind, int value);
    static void callExchangeCollectItem(int item, int firstOption, int secondOption);

    // Guest books; `owner` is a user id.
    static void callGusetBookList(int owner, int page);
    static void callGusetBookSave(int owner, int key, const std::string& text);
    static void callGusetBookDelete(int owner, const std::string& messageId);

    // The account and the social platform.
    static void callGameUnregisted();
    static void callGameRejoingame();
    static void callSearchLastPlay(const std::string& temporarySocialId);
    static void callLinkPlatfrom(const std::string& platformId);
    static void callSetKakakoStoryCnt();
    static void callGetKakakoStoryCnt();

private:
    // This family sends the user id as text.
    static std::string userIdText();
    static void sendAboutVisitedFriend(Endpoint endpoint, const char* mode);
};
