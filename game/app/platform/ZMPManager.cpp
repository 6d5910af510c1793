#include "game/app/platform/ZMPManager.h"

#include "game/app/kakao/QmKakaoMain.h"
#include "game/app/platform/MobileZamCallBack.h"
#include "game/app/platform/MobileZamImpl.h"
#include "game/app/platform/zamSaveData.h"
#include "game/app/title/MenuScene.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/screens/social/QmPopupProfile.h"
#include "game/screens/social/UIFriendAdd.h"

namespace {

constexpr int kProfilePhotoKind = 1;

bool hasText(const char* text) { return text && *text; }

}  // namespace

ZMPManager::ZMPManager() = default;
ZMPManager::~ZMPManager() { release(); }

void ZMPManager::init(MenuScene* menuScene) {
    logLine("INIT mobile platform");
    m_menuScene = menuScene;
    release();
    m_core = std::make_unique<MobileZamImplAndroid>();
    m_roamly = std::make_unique<MobileZamRoamlyImplAndroid>();
    m_promotion = std::make_unique<MobileZamXPRImplAndroid>();
    m_payment = std::make_unique<MobileZamPaymentImplAndroid>();
    m_callBack = std::make_unique<MobileZamCallBack>();
    m_vspState = tav::VSPState::None;
    m_launchingState = tav::LaunchingState::Open;
}

void ZMPManager::release() {
    m_roamly.reset();
    m_core.reset();
    m_promotion.reset();
    m_payment.reset();
    m_callBack.reset();
}

void ZMPManager::setLoginStep(eLOGIN_STEP step) {
    logLine("setLoginSteps :%d", step);
    if (!m_core) return;
    m_loginStep = step;
    switch (step) {
        case eLOGIN_STEP_COMPLETE:
            logLine("eLOGIN_STEP_COMPLETE");
            return MenuScene::showIfPresent(eMENU_UI_VERSION_CHECK);
        case eLOGIN_STEP_FAILED:
            logLine("eLOGIN_STEP_FAILED");
            QmSocialUserData::sharedQmSocialUserData()->clearUserData();
            return MenuScene::showIfPresent(eMENU_KAKAO_LOGIN_READY);
        case eLOGIN_STEP_KAKAO_USER:
            if (m_menuScene) m_menuScene->kakaoLoginBtnHiden();
            return QmKakaoMain::sharedQmKakaoMain()->kakaoGetLocalUser(KakaoUserQuery::Login);
        case eLOGIN_STEP_KAKAO_FRIENDS: return QmKakaoMain::sharedQmKakaoMain()->kakaoGetFrienList();
        default: return;
    }
}

void ZMPManager::setViewLogin() {
    if (m_menuScene && m_core) m_core->initialize();
}

void ZMPManager::afterJoinPrc() {
    if (!m_core) return;
    if (zamSaveData::sharedZamSaveData()->checkKey())
        m_core->initialize();
    else
        m_callBack->onClose();
}

void ZMPManager::updateControlStatus() {
    using enum tav::VSPState;
    if (m_core) m_inControl = m_vspState == Online || m_vspState == Offline || m_vspState == Suspended;
}

void ZMPManager::setLaunchingServerInfo(const char* info) {
    ZamGameData::sharedData()->m_launchingServerInfo = info ? info : "";
}

std::string ZMPManager::getMemberNo() const { return QmSocialUserData::sharedQmSocialUserData()->getSocialID(); }

void ZMPManager::setNickName(const char* name) {
    if (hasText(name)) m_nickName = name;
}

void ZMPManager::setKakaoName(const char* name) {
    if (!hasText(name)) return;
    m_kakaoName = name;
    logLine("%s", m_nickName);
}

void ZMPManager::setPicPath(const char* path) {
    if (hasText(path)) copyText(m_picPath, kPicPathSize, path);
}

void ZMPManager::setMyDiaryMent(const char* text) {
    if (m_core) m_core->CloseKeyBoard();
    m_diaryMent = text ? text : "";
    if (auto* profile = ZamUtility::findScreen<QmPopupProfile>(GAME_POPUP_STATE::Profile))
        profile->SetDiaryMent(m_diaryMent);
    m_editStep = eEDIT_STEP_NONE;
}

const char* ZMPManager::getUserPhotoFilePath(const std::string& memberNo, char* buffer, int length) {
    if (!m_roamly) return nullptr;
    if (!buffer || length <= 0) {
        buffer = m_picPath;
        length = kPicPathSize;
    }
    *buffer = '\0';
    m_roamly->getUserPhoto(memberNo, kProfilePhotoKind, buffer, length);
    return m_picPath;
}

void ZMPManager::showRecommendFriendsPage() {
    if (m_core) m_core->launchRecommendFriendsPage();
}

void ZMPManager::AlertFindFriend(int kind) {
    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::FriendAdd) return;
    if (auto* window = ZamUtility::findScreen<UIFriendAdd>(GAME_POPUP_STATE::FriendAdd)) window->ClearMessage(kind);
}
