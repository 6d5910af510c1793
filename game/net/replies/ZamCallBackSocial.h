// Replies about friends, visits, collect items, guest books, profiles and the social account.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/ReplyHandlers.h"

class ZamCallBackSocial : public ReplyHandlers<ZamCallBackSocial> {
public:
    static void callBackAllCleanFriendShop(const Reply& reply);
    static void callBackFriendShopVisit(const Reply& reply);
    static void callBackGetCollectItem(const Reply& reply);
    static void callBackSetCollectItem(const Reply& reply);
    static void callBackExchangeCollectItem(const Reply& reply);
    static void callBackFriends(const Reply& reply);
    static void callBackGameUnregisted(const Reply& reply);
    static void callBackGameRejoingame(const Reply& reply);
    static void callBackGetUserProfile(const Reply& reply);
    static void callBackSaveUserProfile(const Reply& reply);
    static void callBackFindNickName(const Reply& reply);
    static void callBackAddFriend(const Reply& reply);
    static void callBackAddInviteFriend(const Reply& reply);
    static void callBackAddAccrueFriend(const Reply& reply);
    static void callBackDelFriend(const Reply& reply);
    static void callBackSetFavoriteFriend(const Reply& reply);
    static void callBackSaveUserPhoto(const Reply& reply);
    static void callBackGetAddedFriends(const Reply& reply);
    static void callBackVisitFriends(const Reply& reply);
    static void callBackGuestBookList(const Reply& reply);
    static void callBackGuestBookSave(const Reply& reply);
    static void callBackGuestBookDelete(const Reply& reply);
    static void callBackSearchLastPlay(const Reply& reply);
    static void callBackLinkSocialPlatform(const Reply& reply);

    // No mode selects these.
    static void callBackDelFavoriteFriend(const Reply& reply);
    static void callBackTotalRanking(const Reply& reply);
    static void callBackMtrlRestoreFriendShop(const Reply&) {}
    static void callBackMtrlRestoreAccept(const Reply&) {}

    // A photo's address, moved from the port that takes uploads to the one that serves them.
    static std::string photoUrlOf(const ReplyValue& value);
    // The first row that starts with `id`; null when there is none.
    static const ReplyValue* getFriendInfoFromGameDB(const ReplyValue& rows, std::int64_t id);
};
