// The platform manager's state and its neutral defaults. The game reaches it through ZMPManagerAndroid::getInstance().
#pragma once

#include "game/app/platform/PlatformTypes.h"

#include <memory>
#include <string>

class GameScene;
class MenuScene;
class MobileZamCallBack;
class MobileZamImplAndroid;
class MobileZamPaymentImplAndroid;
class MobileZamRoamlyImplAndroid;
class MobileZamXPRImplAndroid;

class ZMPManager {
public:
    // What the handshake tells the platform server.
    static constexpr const char* kGameId = "Z002";
    static constexpr const char* kVersion = "1.0.0";
    // Room for a photo's address and its terminator.
    static constexpr int kPicPathSize = 1024;

    ZMPManager();
    virtual ~ZMPManager();

    // Replaces the portal wrappers and resets the portal states; the steps and texts keep their values.
    virtual void init(MenuScene* menuScene);
    void release();

    // The portal wrappers (MobileZamImpl.h, MobileZamCallBack.h); null before init().
    MobileZamImplAndroid* velora() const { return m_core.get(); }
    MobileZamRoamlyImplAndroid* veloraRoamly() const { return m_roamly.get(); }
    MobileZamXPRImplAndroid* veloraXPR() const { return m_promotion.get(); }
    MobileZamPaymentImplAndroid* veloraPayment() const { return m_payment.get(); }
    MobileZamCallBack* callBack() const { return m_callBack.get(); }

    MenuScene* getMenuScene() const { return m_menuScene; }
    void setMenuScene(MenuScene* scene) { m_menuScene = scene; }
    GameScene* getGameScene() const { return m_gameScene; }
    void setGameScene(GameScene* scene) { m_gameScene = scene; }

    // Login progress.
    tav::VSPState getVSPState() const { return m_vspState; }
    void setVSPState(tav::VSPState state) { m_vspState = state; }
    tav::LaunchingState getLaunchingState() const { return m_launchingState; }
    void setLaunchingState(tav::LaunchingState state) { m_launchingState = state; }
    eLOGIN_STEP getLoginStep() const { return m_loginStep; }
    void setLoginStep(eLOGIN_STEP step);  // also carries the step out; ignored before init()
    eEDIT_STEP getEditStep() const { return m_editStep; }
    void setEditStep(eEDIT_STEP step) { m_editStep = step; }
    eALERT_STEP getAlertStep() const { return m_alertStep; }
    void setAlertStep(eALERT_STEP step) { m_alertStep = step; }
    void setViewLogin();
    void afterJoinPrc();  // the portal page reported a finished join or login
    void afterClosePrc() {}
    void updateControlStatus();
    void setLaunchingServerInfo(const char* info);

    // The player.
    std::string getMemberNo() const;  // the social id
    void setMemberNo(std::string memberNo) { m_memberNo = std::move(memberNo); }
    const std::string& getNickName() const { return m_nickName; }
    void setNickName(const char* name);  // the three setters ignore a null or empty text
    const std::string& getKakaoName() const { return m_kakaoName; }
    void setKakaoName(const char* name);
    const char* getPicPath() const { return m_picPath; }
    void setPicPath(const char* path);
    const std::string& getMyDiaryMent() const { return m_diaryMent; }
    void setMyDiaryMent(const char* text);  // closes the keyboard and shows the line on the open profile
    // Writes a member's photo address into the buffer, or into the own photo path when there is no buffer.
    const char* getUserPhotoFilePath(const std::string& memberNo, char* buffer, int length);

    void showRecommendFriendsPage();
    void AlertFindFriend(int kind);

    // Portal pages and services that this edition does not have.
    virtual void showMission() {}
    virtual void showRanking() {}
    virtual void showFriendList() {}
    virtual void showAddFriend() {}
    virtual void showCSCenter() {}
    virtual void showFriendPage(const std::string&) {}
    virtual void showNotice() {}
    virtual void showPromotion() {}
    virtual void reqMyMissionPoint() {}
    virtual void reqAchieveInfoList() {}
    virtual void reqCheckAchievieList() {}
    virtual void reqBuyCashItem(const char*) {}
    virtual void getPromotionInfo(bool) {}
    virtual void getLaunchingServerInfo() {}
    virtual void checkUpdatePromotion() {}
    virtual void updateRankingScore(double) {}
    virtual void updateUnlockMission(const char*) {}
    virtual void recvBuyItemIos() {}
    virtual void showPopupMovie(const char*) {}
    virtual void stopPopupMovie() {}
    virtual std::string getGCMRegistrationId() { return {}; }

    // What needs the device.
    virtual void openUrl(const char*) {}
    virtual void openEventUrl(const char*, bool) {}
    virtual void TnkBuyCompleted(const char*) {}
    virtual void TnkAction(const char*) {}
    virtual void ConcatZipFiles(const std::string& first, const std::string& second) = 0;
    virtual std::string getModel() { return {}; }
    virtual bool kakaoLink(int) { return false; }
    virtual std::string getStoreVersion() { return {}; }
    virtual std::string getAndroidVersion() { return {}; }
    virtual std::string getDeviceID() { return {}; }
    virtual bool isWifiConnect() { return false; }
    virtual bool sendMessage(int) { return false; }
    virtual void AppsFlyerTracking(int, int) {}
    virtual void AppsFlyerSetID(const std::string&) {}
    virtual void FacebookTracking(int, int) {}

    bool m_logoutPending = false;  // closing the portal window then returns to the title
    bool m_inControl = false;      // computed by updateControlStatus()
    bool m_friendReloadPending = false;
    bool m_promotionPending = false;  // the game loop then calls showPromotion() once and clears it
    int m_achievementTotal = 0;

private:
    std::unique_ptr<MobileZamImplAndroid> m_core;
    std::unique_ptr<MobileZamRoamlyImplAndroid> m_roamly;
    std::unique_ptr<MobileZamXPRImplAndroid> m_promotion;
    std::unique_ptr<MobileZamPaymentImplAndroid> m_payment;
    std::unique_ptr<MobileZamCallBack> m_callBack;
    MenuScene* m_menuScene = nullptr;
    GameScene* m_gameScene = nullptr;
    tav::VSPState m_vspState = tav::VSPState::None;
    tav::LaunchingState m_launchingState = tav::LaunchingState::Open;
    char m_picPath[kPicPathSize] = {};
    std::string m_memberNo;
    std::string m_nickName;
    std::string m_kakaoName;
    std::string m_diaryMent;
    eLOGIN_STEP m_loginStep = eLOGIN_STEP_NONE;
    eEDIT_STEP m_editStep = eEDIT_STEP_NONE;
    eALERT_STEP m_alertStep = eALERT_STEP_NONE;
};
