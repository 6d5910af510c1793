// Replies about the account's link to the social platform, profiles and the ranking.
#include "game/net/replies/ZamCallBackSocial.h"

#include "game/app/photo/UserPhotoManager.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/app/title/MenuScene.h"
#include "game/net/SettingKeys.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/replies/ReplyActions.h"
#include "game/net/requests/ZamSendDataSocial.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/screens/social/PopupLinkPlatformAlert.h"
#include "game/screens/social/PopupRecentVisitor.h"
#include "game/screens/social/QmPopupProfile.h"
#include "game/screens/social/SocialWidgets.h"
#include "game/screens/social/UIFriendAdd.h"
#include "game/screens/social/UIFriendList.h"
#include "game/screens/social/UIFriendShop.h"
#include "game/screens/social/cUIFriendRanking.h"

namespace {

using enum GAME_POPUP_STATE;

// Offers the notice to the friend-add window first. If that window is open and
// get_LinkSocialPlatform is false, it ends there. Otherwise an alert opens over the game, or over
// the title when there is no game scene.
void announceEarlierAccount(const ReplyValue& account) {
    enum Field { Nickname = 1, Level, Note = 4 };
    constexpr int kOverTitle = 2000;
    const std::string nickname = account[Nickname].toText();
    const int level = account[Level].toInt();
    const std::string note = account[Note].toText();

    if (friendAddWindow()) friendAddWindow()->LinkSocialPlatformPopup(nickname, note, level);
    if (friendAddWindow() && !playerRecord().get_LinkSocialPlatform()) return;
    if (ZamUtility::getGameScenePtr()) {
        openPopup<PopupLinkPlatformAlert>(Confirm, Entrance::None, nickname, note, level);
    } else if (MenuScene* title = ZamUtility::getMenuScene()) {
        title->addChild(make<PopupLinkPlatformAlert>(nickname, note, level), kOverTitle);
    }
}

Texture* adoptOwnPhoto() {
    constexpr const char* kFile = "myPic.jpg";
    platform().setPicPath(kFile);
    // The picture cached under the member number is dropped before the new file is adopted and
    // loaded.
    UserPhotoManager::getInstance()->removeCache(platform().getMemberNo());
    // Screens ask for the player's photo by the social id; without this they would go on showing no photo.
    UserPhotoManager::getInstance()->adoptOwnPhoto(socialRecord().getSocialID(), ZamUtility::userPhotoPath(kFile));
    return ZamUtility::initTextureJpg(ZamUtility::userPhotoPath(kFile));
}

// Reads the reply by position, so the enumerators must stay in the order of the reply's values.
tUserProfile profileOf(const ReplyValue& data) {
    enum Field {
        UserId,
        MemberNo,
        Nickname,
        Photo,
        Age,
        Gender,
        Diary,
        Level,
        LastVisit,
        Friends,
        Invitations,
        Mutual,
        Visits
    };
    // Designated initializers have to follow the order in which tUserProfile declares its fields,
    // which is why the level comes before the member number here though not in the reply.
    return {.userId = data[UserId].toInt(),
            .level = data[Level].asInt(),
            .memberNo = data[MemberNo].toText(),
            .nickname = data[Nickname].toText(),
            .photoUrl = ZamCallBackSocial::photoUrlOf(data[Photo]),
            .age = data[Age].asInt(),
            .gender = data[Gender].asInt(),
            .diary = data[Diary].toText(),
            .lastVisit = data[LastVisit].toText(),
            .friendCount = data[Friends].asInt(),
            .invitationCount = data[Invitations].asInt(),
            .mutualFriendCount = data[Mutual].asInt(),
            .visitsToday = data[Visits].asInt()};
}

// Through the window that asked for it.
void openProfile(const std::string& memberNo, ProfilePurpose purpose) {
    using enum PROFILE_TYPE;
    const PROFILE_TYPE other =
        cFriendManager::GetInstance()->GetFaFriendInfoBySocialID(memberNo) ? GameFriend : Stranger;
    // The windows are tried in a fixed order: the visited shop, the recent visitors, the friend
    // list. The first one open gets the profile; with none open, nothing happens.
    if (auto* visitHud = activeScreen<UIFriendShop>(Visiting)) {
        // This purpose leads to the guest book, so the kind of profile does not matter.
        if (purpose == ProfilePurpose::FriendFromSalon) return visitHud->onBtnGuestBookCallBack();
        // A match with the player's own id is not enough: if the visited member number is the
        // same, the profile opens as a friend's or a stranger's.
        const bool isOwn = memberNo == socialRecord().getSocialID() && memberNo != playerRecord().m_visitMemberNo;
        visitHud->onBtnProfile_Callback(isOwn ? Own : other);
    } else if (auto* visitors = activeScreen<PopupRecentVisitor>(RecentVisitors)) {
        visitors->onSelectProfile_Callback(other);
    } else if (friendListWindow()) {
        using Whose = UIFriendList::ProfileOf;
        // The friend list tells just the player from everyone else, so it goes by the purpose and
        // does not use the friend lookup above.
        friendListWindow()->onBtnProfile_Callback(purpose == ProfilePurpose::OwnFromFriendWindow ? Whose::Player
                                                                                                 : Whose::Stranger);
    }
}

PlistRow rankOf(const ReplyValue& row) {
    constexpr const char* kKeys[] = {"ranking", "acc_exp", "social_id", "nickname", "level", "gender"};
    PlistRow entry;
    // Each key names the value at its own position, so reordering the keys would mislabel the
    // columns.
    for (std::size_t position = 0; position < std::size(kKeys); ++position)
        entry[kKeys[position]] = row[position].toText();
    // The photo is optional. There are six keys, so it is the value at index 6, and a shorter row
    // leaves the entry without a photourl.
    if (row.has(std::size(kKeys))) entry["photourl"] = row[std::size(kKeys)].toText();
    return entry;
}

}  // namespace

void ZamCallBackSocial::callBackGameUnregisted(const Reply& reply) {
    if (!reply.succeeded()) return;
    platform().eeafWithdrawal();
    platform().processKill();
}

void ZamCallBackSocial::callBackGameRejoingame(const Reply& reply) {
    // Rejoining goes through the normal game start again, with the social id already on record.
    if (reply.succeeded()) ZamSendDataUser::callGameInit(socialRecord().getSocialID());
}

void ZamCallBackSocial::callBackSearchLastPlay(const Reply& reply) {
    if (!reply.succeeded()) return logLine("FBCONNECT_callBackSearchLastPlay Err");
    // Data in the reply describes an earlier account, so the player is told and no link is
    // requested. An empty reply is what lets the linking go on.
    if (!reply.data().empty()) return announceEarlierAccount(reply.data());
    const std::string platformId = socialRecord().getTempSocialID();
    if (!LinkNotice::hasPlatformId()) return;
    if (friendAddWindow()) friendAddWindow()->BackToGamePlay();
    ZamSendDataSocial::callLinkPlatfrom(platformId);
}

void ZamCallBackSocial::callBackLinkSocialPlatform(const Reply& reply) {
    // The id to link is the temporary one kept on this side, not a value from the reply. It
    // becomes the account's social id once the server has accepted it.
    const std::string platformId = socialRecord().getTempSocialID();
    if (!reply.succeeded()) return logLine("linkplatform retCode: %d", reply.retCode());
    // An empty id too is no platform's: taking it on would leave the account with no social id at all.
    if (!LinkNotice::hasPlatformId()) return;
    socialRecord().setSocialID(platformId);
    socialRecord().setGuestMode(false);
    // Without the friend-add window the login sequence is moved on instead; with it, the controls
    // come back and its network state is cleared.
    if (!friendAddWindow()) return platform().setLoginStep(eLOGIN_STEP_KAKAO_USER);
    friendAddWindow()->setControlEnable(true);
    friendAddWindow()->setm_netState(false);
}

void ZamCallBackSocial::callBackSaveUserPhoto(const Reply& reply) {
    if (!reply.succeeded()) return;
    // With no friend list open, the photo is adopted just when the first echoed value is 0. With
    // the list open, that value is not looked at.
    if (!friendListWindow()) {
        if (!reply.echo().empty() && reply.echo()[0].toInt() == 0) adoptOwnPhoto();
        return;
    }
    Texture* photo = adoptOwnPhoto();
    friendListWindow()->resetMyProfilePic(photo);
    // The card gets the same texture as the friend list, so the file is loaded once for both.
    if (auto* card = ZamUtility::findScreen<QmPopupProfile>(Profile)) card->resetMyProfilePic(photo);
    // The photo reward is opened up just while this setting still reads false.
    if (!settings().getBool(setting::kPhotoSaved)) playerRecord().set_bCanGetPhotoReward(true);
}

void ZamCallBackSocial::callBackGetUserProfile(const Reply& reply) {
    if (!reply.succeeded() || reply.data().empty()) {
        // The friend list waits for the profile with its controls off; none will come.
        if (friendListWindow()) friendListWindow()->endProfileWait();
        return;
    }
    // The purpose comes from the echoed request, since the reply's data holds the profile and not
    // who asked for it.
    const auto purpose = static_cast<ProfilePurpose>(reply.echo()[0].toInt());
    const tUserProfile profile = profileOf(reply.data());
    // Stored before any window is called, because openProfile hands the windows a kind of profile
    // and not the profile itself.
    cFriendManager::GetInstance()->AddUserProfile(profile);
    // At the start no window opens; the player's picture and nickname go to the platform instead.
    if (purpose != ProfilePurpose::OwnAtStart) return openProfile(profile.memberNo, purpose);
    platform().setPicPath(profile.photoUrl.c_str());
    platform().setNickName(profile.nickname.c_str());
}

void ZamCallBackSocial::callBackSaveUserProfile(const Reply& reply) {
    logLine("saveuserprofile retCode: %d", reply.retCode());
}

void ZamCallBackSocial::callBackTotalRanking(const Reply& reply) {
    if (!reply.succeeded()) return;
    PlistTable ranks = readAll(reply.data()["total"], rankOf);
    // The player's own rank goes last, under keys of its own, which sets it apart from the rows
    // made by rankOf. An empty value adds no entry.
    if (const ReplyValue& own = reply.data()["myrank"]; !own.empty()) {
        ranks.push_back({{"my_ranking", own[0].toText()}, {"my_acc_exp", own[1].toText()}});
    }
    // The popup may not open, so the reordering to the panel level depends on a window having come
    // back.
    if (auto* window = openPopup<cUIFriendRanking>(FriendRanking, Entrance::FromRight, ranks)) {
        window->getParent()->reorderChild(window, zorder::kPanel);
    }
}
