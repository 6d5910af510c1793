// Replies about adding, finding and deleting friends, recent visitors and the rewards for having friends.
#include "game/net/replies/ZamCallBackSocial.h"

#include "game/app/photo/UserPhotoManager.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/replies/ReplyActions.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/social/SocialWidgets.h"
#include "game/screens/social/UIFriendAdd.h"
#include "game/screens/social/UIFriendList.h"
#include "game/screens/social/UIFriendShop.h"

namespace {

using enum GAME_POPUP_STATE;

// Where a reply's rows keep a player's values.
struct Columns {
    // Positions in a row start at 0, so -1 can mark a value that the rows of a reply do not carry.
    static constexpr int kAbsent = -1;

    FriendRelation relation;
    int nickname, photo, level;
    // A table that leaves these two out keeps kAbsent, and playerOf() then leaves the field as
    // tFriendInfo made it. The member number has no column here because playerOf() takes it from
    // position 0 in each layout.
    int userId = kAbsent, gender = kAbsent;
};
// Rows of this kind run member number, user id, nickname, photo, level. kRequest has the same
// positions and differs only in the relation it gives.
constexpr Columns kAdded{.relation = FriendRelation::GameFriend, .nickname = 2, .photo = 3, .level = 4, .userId = 1};
constexpr Columns kRequest{
    .relation = FriendRelation::RequestReceived, .nickname = 2, .photo = 3, .level = 4, .userId = 1};
// The order differs here: photo 1, level 2, gender 3, nickname 4, and no user id. Reading such a
// row with kAdded would take the photo for a user id.
constexpr Columns kFound{.relation = FriendRelation::SearchResult, .nickname = 4, .photo = 1, .level = 2, .gender = 3};
constexpr Columns kVisitor{.relation = FriendRelation::GameFriend, .nickname = 2, .photo = 1, .level = 3};

// Builds a separate tFriendInfo from one row and touches no list. The caller decides where the
// player goes.
tFriendInfo playerOf(const ReplyValue& row, const Columns& columns) {
    tFriendInfo info;
    info.strSocialID = info.strMemberNo = row[0].toText();
    info.nRelation = columns.relation;
    info.strNickName = row[columns.nickname].toText();
    // The path is cut to kMaxPhotoPath characters; a shorter one is kept whole.
    info.strpicPath = row[columns.photo].toText().substr(0, kMaxPhotoPath);
    info.nLevel = row[columns.level].toInt();
    if (columns.userId != Columns::kAbsent) info.nUserID = row[columns.userId].toInt();
    if (columns.gender != Columns::kAbsent) info.nGender = row[columns.gender].toInt();
    return info;
}

// Also notes their photos.
std::vector<tFriendInfo> playersOf(const ReplyValue& rows, const Columns& columns, std::size_t shortestRow = 0) {
    std::vector<tFriendInfo> players;
    for (const ReplyValue& row : rows) {
        // With the default of 0 no row is left out. A caller whose rows may be cut short passes
        // the length it needs, and shorter rows are skipped without a message.
        if (row.size() >= shortestRow) players.push_back(playerOf(row, columns));
    }
    // A second pass, so the friend manager is not touched until the rows have been read.
    for (const tFriendInfo& player : players) friends().addPhotoList(player.strMemberNo, player.strpicPath);
    return players;
}

// Picks the text shown to the player: 119 asks to wait until tomorrow, 110 asks to delete a friend
// first, and any other code gets the general request to try again.
const char* addFriendError(int retCode) {
    constexpr int kDeletedToday = 119;
    constexpr int kTooManyFriends = 110;
    if (retCode == kDeletedToday) return "今日削除した友達です。\n明日また追加してください。";
    if (retCode == kTooManyFriends) return "友達数が最大に達しました。\n削除してから追加してください。";
    return "友達追加エラーです。\n友達をもう一度追加してください。";
}

// Turns a player into a game friend. The record from AddFriend() is filled first, then that same
// pointer goes into the friend list, and last the player's pending request is dropped, since it
// has been answered.
void befriend(const tFriendInfo& added) {
    const std::string& memberNo = added.strMemberNo;
    tFriendInfo* info = friends().AddFriend(added.strNickName.c_str(), memberNo);
    info->nUserID = added.nUserID;
    info->strNickName = added.strNickName;
    info->strpicPath = added.strpicPath;
    info->nLevel = added.nLevel;
    info->nRelation = added.nRelation;
    // Both flags mean that the action is still open today. copyDates() works them out from dates,
    // but a friend added just now has none, so they start as true.
    info->bClean = info->bCare = true;
    // The cached photo goes before the new path is noted, so that an old picture is not kept under
    // this member number.
    UserPhotoManager::getInstance()->removeCache(memberNo);
    friends().addPhotoList(memberNo, added.strpicPath);
    friends().AddFaFriend(info);
    friends().delReqFriendInfoByMemberNumber(memberNo);
}

}  // namespace

void ZamCallBackSocial::callBackAddFriend(const Reply& reply) {
    if (!reply.succeeded()) return showMessage(addFriendError(reply.retCode()));
    if (!reply.data().empty()) befriend(playerOf(reply.data(), kAdded));
    // Raised by one here, while callBackFriends() counts the list afresh. A reply without a row
    // skips befriend() but still raises the count and redraws the open windows.
    ++friends().m_nFaFriendCount;
    if (friendListWindow()) friendListWindow()->resetDPList();
    if (auto* window = friendAddWindow()) window->resetDPList();
}

void ZamCallBackSocial::callBackFindNickName(const Reply& reply) {
    if (!reply.succeeded()) return;
    const std::vector<tFriendInfo> found = playersOf(reply.data(), kFound);
    // The new results are already read at this point, so the old ones are replaced in one go. A
    // failed search returns earlier and leaves them on show.
    friends().ClearFriendSearchFaFriend();
    for (const tFriendInfo& player : found) friends().AddSearchFriend(player);
    // The window is also told when nothing was found, with false.
    if (auto* window = activeScreen<UIFriendAdd>(FriendAdd)) window->onBtnFind(!found.empty());
}

void ZamCallBackSocial::callBackGetAddedFriends(const Reply& reply) {
    if (!reply.succeeded()) return;
    const std::vector<tFriendInfo> senders = playersOf(reply.data(), kRequest);
    friends().ClearFriendReqFriend();
    for (const tFriendInfo& sender : senders) {
        // A sender without a record gets one among the players who are not friends, with the photo
        // path. A known player keeps the present record.
        if (!friends().GetFriendInfoByMemberNo(sender.strMemberNo)) {
            friends().AddNotFriend(sender.strMemberNo, sender.strpicPath);
        }
        friends().AddReqFriend(sender);
    }
    const GAME_POPUP_STATE state = ZamUtility::getGamePopupState();
    // Apart from the play states, one more state lets the list window hear of the reply, and it
    // depends on the result: with two senders it is Visiting, with none it is FriendList. In other
    // states the requests are stored but the window is not called.
    const bool isListWatched = isPlayState(state) || state == (senders.empty() ? FriendList : Visiting);
    if (isListWatched && friendListWindow()) friendListWindow()->onAddedFriends(!senders.empty());
}

void ZamCallBackSocial::callBackSetFavoriteFriend(const Reply& reply) {
    // A refused reply and a user id that is not in the friend list both end as null, so the one
    // test below covers them.
    tFriendInfo* info = reply.succeeded() ? friends().GetFaFriendInfoByUserID(reply.echo()[0].toInt()) : nullptr;
    if (!info) return;
    info->bFavorite = true;
    friends().AddMarkFriend(info);
    if (auto* visitHud = activeScreen<UIFriendShop>(Visiting)) visitHud->addFavoriteFriend();
}

// Applied whatever the code, like the deletion of a friend.
void ZamCallBackSocial::callBackDelFavoriteFriend(const Reply& reply) {
    // The user id is read from "rdata" here, not through echo(). An id without a record changes
    // nothing.
    if (tFriendInfo* info = friends().GetFriendInfoByUserID(reply["rdata"][0].toInt())) {
        info->nRelation = FriendRelation::FormerFavorite;
    }
}

// The friend goes from the lists whatever the code: the player asked for it, and the list shows it gone.
void ZamCallBackSocial::callBackDelFriend(const Reply& reply) {
    // A failure is only logged and the method goes on. The user id comes from the echo of the
    // request, so it does not depend on the data of the answer.
    if (!reply.succeeded()) logLine("delfriend retCode: %d", reply.retCode());
    const int userId = reply.echo()[0].toInt();
    friends().delFriendInfoByUserID(userId);
    // Favourites are kept in a list of their own, filled by AddMarkFriend(), so the friend has to
    // be taken out of both.
    friends().delMarkFriendInfoByUserID(userId);
    // Only one of the two is refreshed: the visit screen hears of the deletion only when there is
    // no friend list window.
    if (friendListWindow()) {
        friendListWindow()->resetDPList();
    } else if (auto* visitHud = activeScreen<UIFriendShop>(Visiting)) {
        visitHud->delFriendServerReturn();
    }
}

void ZamCallBackSocial::callBackVisitFriends(const Reply& reply) {
    // kVisitor reads positions up to 3, so a row needs at least 4 values. A row of 3 would have no
    // level and is left out.
    constexpr std::size_t kShortestRow = 4;
    if (!reply.succeeded()) return;
    const std::vector<tFriendInfo> visitors = playersOf(reply.data(), kVisitor, kShortestRow);
    // A successful reply without visitors still empties the list; only the alarm is left out then.
    friends().ClearRecentVisitorList();
    for (const tFriendInfo& visitor : visitors) friends().AddRecentVisitor(visitor);
    if (!visitors.empty()) redraw(&GameSceneUI::SetAlarmPopupRecentVisitor);
}

void ZamCallBackSocial::callBackAddInviteFriend(const Reply& reply) {
    enum Field { Kind, FirstValue, SecondValue };
    // Kinds other than 1 and 4 change neither total here, but the popup still receives them.
    enum RewardKind { Gems = 1, Gold = 4 };
    // The state is required for each kind, because the gem total is read from it before the kind
    // is looked at.
    if (!reply.succeeded() || reply.data().empty() || reply.state().empty()) return;
    const int kind = reply.data()[Kind].toInt();
    const int firstValue = reply.data()[FirstValue].toInt();
    const int secondValue = reply.data()[SecondValue].toInt();
    const int gems = reply.state()[StateField::Gems].toInt();

    ZamGameData& record = playerRecord();
    // The same three values as noteMessage() stores: id, time and whether it was sent. The
    // invitation is thus on record until callBackFriends() clears and refills the list.
    record.m_kakaoFriends.push_back({std::to_string(record.m_inviteTarget), record.getM_sYYMMDD(), "1"});
    // Both totals come from the reply's state, not from adding the reward to the old total, so the
    // reward cannot be counted twice. Gold also passes through withUntoldGold().
    if (kind == Gems) showGems(gems);
    if (kind == Gold) showGold(withUntoldGold(reply.state()[StateField::Gold].toLong()));
    if (auto* window = activeScreen<UIFriendAdd>(FriendAdd)) {
        window->resetAddFriendCount();
        window->setViewAddRewardPopup(kind, firstValue, secondValue);
    }
}

void ZamCallBackSocial::callBackAddAccrueFriend(const Reply& reply) {
    if (!reply.succeeded() || reply.data().empty()) return;
    // The reply names the reward by number, and that number is marked as taken after the new gem
    // total is shown.
    const int number = reply.data()[0].toInt();
    showGems(reply.state()[StateField::Gems].toInt());
    friends().markFriendRewardTaken(number);
}
