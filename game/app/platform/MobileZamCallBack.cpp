#include "game/app/platform/MobileZamCallBack.h"

#include "game/app/kakao/QmKakaoMain.h"
#include "game/app/patch/ZZBundleCopy.h"
#include "game/app/photo/UserPhotoManager.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/app/title/MenuScene.h"
#include "game/core/ZamUtility.h"
#include "game/net/ZamSendData.h"
#include "game/net/friends/cFriendManager.h"
#include "game/scene/GameScene.h"

namespace {

ZMPManagerAndroid* platform() { return ZMPManagerAndroid::getInstance(); }

void noteStatus(const char* answer, tav::Response response) {
    logLine("+++++ %s [STATUS:%d]", answer, response.status);
    platform()->updateControlStatus();
}

void noteLogout(const char* event) {
    logLine("+++++ %s", event);
    if (platform()->m_inControl) platform()->m_logoutPending = true;
}

void showClosedService(tav::LaunchingState state) {
    using enum tav::LaunchingState;
    switch (state) {
        case UpdateAdvised:
        case Testing: return;
        case UpdateRequired: return MenuScene::showIfPresent(eMENU_POPUP_NEW_CLIENT_VERSION);
        case Inspection:
        case GameInspection:
        case PlatformInspection: return MenuScene::showIfPresent(eMENU_POPUP_SERVER_INSPECTION);
        default: return MenuScene::showIfPresent(eMENU_POPUP_AUTH_ERROR);
    }
}

}  // namespace

void MobileZamCallBack::initializeRes(void* context, tav::Response response) {
    logLine("+++++ initializeRes [STATUS:%d] [Context:%s]++++++++++++", response.status,
            context ? static_cast<const char*>(context) : "");
    platform()->updateControlStatus();
    if (response.status != 0) {
        logLine("vsp state : %d", platform()->getVSPState());
        const bool closed = platform()->getVSPState() == tav::VSPState::Closed;
        MenuScene::showIfPresent(closed ? eMENU_POPUP_NETWORK_ERROR : eMENU_POPUP_AUTH_ERROR);
    } else if (platform()->getLaunchingState() == tav::LaunchingState::Open) {
        QmKakaoMain::sharedQmKakaoMain()->kakaoLogIn();
    } else {
        showClosedService(platform()->getLaunchingState());
    }
}

void MobileZamCallBack::getUserProfileRes(void*, const tav::UserProfile& profile) {
    logLine("+++++ getUserProfileRes");
    if (platform()->getLoginStep() == eLOGIN_STEP_PORTAL) {
        platform()->setLoginStep(eLOGIN_STEP_PROFILE);
    } else {
        if (profile.nickname != platform()->getNickName()) onChangedNickname(profile.nickname.c_str());
        onChangedPhoto(0);
    }
    platform()->setNickName(profile.nickname.c_str());
}

void MobileZamCallBack::getRelationsRes(void*, const tav::UserList& list) {
    cFriendManager* friends = cFriendManager::GetInstance();
    friends->Init();
    for (const tav::UserInfo& user : list.users)
        friends->AddFriendTemp(user.nickname.c_str(), std::to_string(user.memberNo), user.photoPath.c_str());
    friends->AuthFriendInfo();
    logLine(" FRIEND_MNG.GetMemberNoList() : %s", friends->GetMemberNoList());
    logLine(">> VSPManager.getLoginStep() = %d", platform()->getLoginStep());
    if (platform()->getLoginStep() == eLOGIN_STEP_PROFILE) platform()->setLoginStep(eLOGIN_STEP_RELATIONS);
}

void MobileZamCallBack::purchaseRes(void*, tav::Response response) {
    if (response.status == 0 && platform()->m_inControl) ZamSendData::callUndelivereProducts();
}

void MobileZamCallBack::requestPromotionRes(void*, tav::XPRConnectInfo info) {
    platform()->m_promotionPending = info.hasNewPromotion || info.hasPromotion;
    if (platform()->m_promotionPending) platform()->getPromotionInfo(info.hasNewPromotion);
    if (!ZamUtility::getGameScenePtr()) platform()->setLoginStep(eLOGIN_STEP_COMPLETE);
}

void MobileZamCallBack::getAchieveTotalPointRes(void*, tav::AchieveTotalPoint points) {
    platform()->m_achievementTotal = points.total;
}

void MobileZamCallBack::suspendRes(void*, tav::Response response) { noteStatus("suspendRes", response); }
void MobileZamCallBack::resumeRes(void*, tav::Response response) { noteStatus("resumeRes", response); }
void MobileZamCallBack::postRankingScoreRes(void*, tav::Response response) {
    noteStatus("postRankingScoreRes", response);
}
void MobileZamCallBack::beforeLogout() { noteLogout("beforeLogout"); }
void MobileZamCallBack::beforeDeviceReset() { noteLogout("beforeDeviceReset"); }
void MobileZamCallBack::onMappingVeloraId() { logLine("+++++ onMappingVeloraId"); }

void MobileZamCallBack::onLogin(const char* ticket, int length) {
    // The ticket is a credential, so the log says only whether one came.
    logLine("+++++ onLogin [TICKET:%s] [TICKETLENGTH:%d]", ticket ? "(secret)" : "(none)", length);
    platform()->setVSPState(tav::VSPState::Online);
    platform()->setLaunchingState(tav::LaunchingState::Open);
    platform()->setLoginStep(eLOGIN_STEP_PORTAL);
}

void MobileZamCallBack::onLoginFailed() {
    logLine("+++++ onLoginFailed");
    // Not showUiforVSP: the title counts failures in a row, which all leave it in the same state.
    if (MenuScene* title = ZamUtility::getMenuScene()) title->ShowUI(eMENU_POPUP_LOGIN_FAILED);
    platform()->updateControlStatus();
}

void MobileZamCallBack::onChangedNickname(const char* nickname) {
    logLine("+++++ onChangedNickname");
    platform()->setNickName(nickname);
    if (nickname && ZamUtility::getGameScenePtr()) ZamSendData::callChangeNickName(nickname);
}

void MobileZamCallBack::onChangedPhoto(int) {
    UserPhotoManager::getInstance()->removeCache(platform()->getMemberNo());
    logLine("++++ onChangedPhoto");
    ZZBundleCopy().deleteDirectoryAllFiles(files().filesDirectory() + "resource/userPhoto");
    if (isPlayState(ZamUtility::getGamePopupState())) ZamUtility::DeleteUserPhotoFile(platform()->getMemberNo());
}

void MobileZamCallBack::onClose() {
    logLine("+++++ onClose");
    platform()->setVSPState(tav::VSPState::Closed);
    GameScene* game = ZamUtility::getGameScenePtr();
    if (!platform()->m_inControl) {
        if (MenuScene* title = ZamUtility::getMenuScene()) title->ShowUI(eMENU_UI_IDLE);
    } else if (game && platform()->m_logoutPending) {
        return game->BackToMenuScene();
    } else if (game) {
        cFriendManager::GetInstance()->Init();
        QmKakaoMain::sharedQmKakaoMain()->kakaoGetFrienList();
        platform()->m_friendReloadPending = false;
    }
    platform()->updateControlStatus();
}
