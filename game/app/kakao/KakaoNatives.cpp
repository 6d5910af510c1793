// The native methods of the Java part's Kakao class. Java delivers them on the main thread.
#include "game/app/jni/JniUtil.h"
#include "game/app/kakao/QmKakaoMain.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/app/title/MenuScene.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/requests/ZamSendDataSocial.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/screens/social/UIFriendAdd.h"

#define KAKAO_NATIVE(name) JAVA_NATIVE(void, KakaoJniMgr, name)

namespace {

constexpr int kHighestCollectItemKind = 2;

void addFriend(jstring id, jstring nickname, jstring photo, jstring blocked, FriendRelation relation,
               SocialRelation socialRelation) {
    cFriendManager::GetInstance()->AddFriendKAKAO(JStringToChar(nickname).c_str(), JStringToChar(id), relation,
                                                  socialRelation, JStringToChar(photo).c_str(),
                                                  JStringToChar(blocked) == "true");
}

}  // namespace

KAKAO_NATIVE(KakaoLogInSuccess)(JNIEnv*, jobject) {}
KAKAO_NATIVE(KakaoGuestLoginComplete)(JNIEnv*, jobject) { MenuScene::showIfPresent(eMENU_UI_GUEST_LOGIN); }
KAKAO_NATIVE(LoginAlertConfirm)(JNIEnv*, jobject) { MenuScene::showIfPresent(eMENU_UI_GUEST_LOGIN); }
KAKAO_NATIVE(LoginAlertCancel)(JNIEnv*, jobject) {}

KAKAO_NATIVE(KakaoAccessTokenComplete)(JNIEnv*, jobject, jstring access, jstring refresh) {
    QmKakaoMain::sharedQmKakaoMain()->SetkakaoAccessToken(JStringToChar(access).c_str());
    QmKakaoMain::sharedQmKakaoMain()->SetkakaoRefreshToken(JStringToChar(refresh).c_str());
}

KAKAO_NATIVE(KakaoGetLocalUserComplete)(JNIEnv*, jobject, jstring user) {
    // An empty id names no account, and the server must not log the player in as one.
    if (const std::string id = JStringToChar(user); !id.empty()) ZamSendDataUser::callSiteUID(id);
}

KAKAO_NATIVE(KakaoAddGameFriendList)(JNIEnv*, jobject, jstring id, jstring nickname, jstring photo, jstring blocked) {
    addFriend(id, nickname, photo, blocked, FriendRelation::MessengerPlayer, SocialRelation::MessengerPlayer);
}

KAKAO_NATIVE(KakaoAddGeneralFriendList)
(JNIEnv*, jobject, jstring id, jstring nickname, jstring photo, jstring blocked) {
    addFriend(id, nickname, photo, blocked, FriendRelation::MessengerOnly, SocialRelation::MessengerOnly);
}

KAKAO_NATIVE(KakaoGetFrienListComplete)(JNIEnv*, jobject) {
    ZMPManagerAndroid* platform = ZMPManagerAndroid::getInstance();
    if (auto* window = ZamUtility::findScreen<UIFriendAdd>(GAME_POPUP_STATE::FriendAdd)) {
        window->setm_netState(true);
        ZamSendDataSocial::callFriends();
        ZamSendDataSocial::callSearchLastPlay(QmSocialUserData::sharedQmSocialUserData()->getTempSocialID());
    } else if (platform->getLoginStep() == eLOGIN_STEP_KAKAO_FRIENDS) {
        cFriendManager::GetInstance()->AuthFriendInfo();
        platform->setLoginStep(eLOGIN_STEP_COMPLETE);
    }
}

KAKAO_NATIVE(KakaosendMessageComplete)(JNIEnv*, jobject, jstring result, jint type, jstring receiver) {
    if (leadingInt(JStringToChar(result)) == 0) return;
    const QmKakaoMain* kakao = QmKakaoMain::sharedQmKakaoMain();
    if (KakaoMessageType(type) == KakaoMessageType::Invitation) {
        ZamSendDataSocial::callSetInviteFriend(JStringToChar(receiver));
        ++cFriendManager::GetInstance()->m_nInviteCount;
    } else if (KakaoMessageType(type) == KakaoMessageType::Item && kakao->m_pendingSendKind > 0) {
        ZamSendDataSocial::callSetCollectItem(std::min(kakao->m_pendingSendKind, kHighestCollectItemKind),
                                              kakao->m_pendingSendAmount);
    }
}

KAKAO_NATIVE(KakaoLogoutComplete)(JNIEnv*, jobject) {
    QmSocialUserData::sharedQmSocialUserData()->clearUserData();
    ZMPManagerAndroid::getInstance()->processKill();
}

KAKAO_NATIVE(KakaoUnregisterComplete)(JNIEnv*, jobject) {
    QmSocialUserData::sharedQmSocialUserData()->clearUserData();
    ZamSendDataSocial::callGameUnregisted();
}
