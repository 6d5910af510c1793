/*
 * Starts the trips to a friend's home and back, both through travelTo, which removes the visit HUD
 * before the scene schedules the change.
 */
#include "game/screens/social/Visit.h"

#include "game/scene/GameScene.h"
#include "game/screens/social/SocialWidgets.h"

namespace {

void travelTo(const std::string& memberNo, int friendId, bool isVisit) {
    removeVisitHud();
    ZamUtility::getGameScenePtr()->scheduleTravel(memberNo, friendId, isVisit);
}

}  // namespace

bool visitFriend(const std::string& memberNo, int userId) {
    if (memberNo == playerRecord().m_visitMemberNo) return false;
    travelTo(memberNo, userId, true);
    return true;
}

bool visitFriend(const tFriendInfo& host) { return visitFriend(host.strMemberNo, host.nUserID); }

bool visitOrShowProfile(const tFriendInfo& other) {
    // Only these two relations open the profile. All others go to visitFriend, whose false for a
    // home already on show is passed on.
    if (other.nRelation != FriendRelation::RequestReceived && other.nRelation != FriendRelation::Recommended)
        return visitFriend(other);
    ZamSendDataSocial::callGetUserProfile(other.strSocialID, ProfilePurpose::Friend);
    return false;
}

// The friend id is that of the home being left.
void returnFromVisit() { travelTo(socialRecord().getSocialID(), playerRecord().m_visitFriendId, false); }

void removeVisitHud() { ZamUtility::getGameLayer()->removeChildByTag(GAME_POPUP_STATE::Visiting); }
