// The portal SDK's four wrappers. This edition answers nearly every call locally with a fixed value.
#pragma once

#include "game/app/platform/PlatformTypes.h"

#include <cstdint>
#include <string>

namespace tav {
enum class GnbType : int {};
enum class RelationsType : int {};
struct PromotionInfo;
}  // namespace tav

// Fills one of the SDK's text buffers with as much of the text as fits.
void copyText(char* out, int size, const std::string& text);

// The core wrapper: the platform-server handshake.
class MobileZamImplCommon {
public:
    virtual ~MobileZamImplCommon() = default;

    int initialize();  // sends the service check when a login key is stored
    int login();       // sends the login check
    int tryAutoLogin() { return 1; }
    int suspend() { return 1; }
    int resume() { return 1; }
    int getTicket(char*, int) { return 0; }
    int getMemberAge(int&) { return 1; }
    int launchRoamlyUI(tav::GnbType) { return 1; }
    int launchMyInfoPage() { return 1; }
    int launchUserInfoPage(int64_t) { return 1; }
    int launchFriendsPage() { return 1; }
    virtual int launchRecommendFriendsPage() { return 1; }
    int launchAddFriendsPage() { return 1; }
    int launchMessagesPage() { return 1; }
    int launchGamePlusPage() { return 0; }
    int launchAchievementsPage() { return 1; }
    int launchRankingsPage() { return 1; }
    int launchGameInfoPage() { return 1; }
    int launchNoticePage() { return 1; }
    int launchCustomerCenterPage() { return 1; }
    int launchFAQPage() { return 1; }
    int launchWebView(const char*, const char*) { return 1; }
    int postRankingScore(int, double) { return 1; }
    int unlockAchievement(const char*) { return 1; }
    int addUserListToRelations(tav::RelationsType, int, std::string*) { return 1; }
    tav::VSPState getVSPState() const;
    tav::LaunchingState getLaunchingState() const;
    const char* getVersion() const;
    int registerDeviceToken(const char*) { return 1; }
    const char* getDeviceUniqueId() { return nullptr; }
};

// Adds the forwarders to the platform manager's operations of the same names.
class MobileZamImplAndroid final : public MobileZamImplCommon {
public:
    int launchRecommendFriendsPage() override;

    void showAgreeMent();
    void AdbCheckStep(int value);
    void HideAgreeMent();
    void showCashInfo1();
    void hideCashInfo1();
    void showCashInfo2();
    void hideCashInfo2();
    void showCashInfo3();
    void showCashInfo4();
    void OpenKeyBoardNickName();
    void OpenKeyBoardCatRename();
    void OpenKeyBoardFindFriend();
    void OpenKeyBoardMyDiary();
    void OpenKeyBoardGuestBook();
    void OpenKeyBoardFriendCode();
    void OpenKeyBoardCoupon();
    void CloseKeyBoard();
    void kakaoSetNickName();
    void SetNicknameWithCheck();
    void SendSearchNickname();
    void SendCoupon();
    void CopyString(const std::string& text);
    void linkTnk();
    void linkAdPOPcornLauncher();
    void tnkRewardReplay();
    void OpenPhotoAlbum();
    void ShowKeyBoard() {}
    void HideKeyBoard() {}
    void ClosePhotoAlbum() {}
};

// The social-UI wrapper: profiles and photos.
class MobileZamRoamlyImplCommon {
public:
    virtual ~MobileZamRoamlyImplCommon() = default;

    int getLaunchingServerInfoMap(const char*) { return 0; }
    const char* getLaunchingServerInfo(const char*) { return nullptr; }
    int getErrorPageUrl(int, const char*) { return 0; }
    int getNewMessageCount() { return 0; }
    int getNewNoticeCount() { return 0; }
    int getAchieveInfoList() { return 0; }
    int checkAchieveList(const std::string&, const char**, int) { return 0; }
    int getAchieveTotalPoint(const std::string&) { return 0; }
    int getRankingInfoList() { return 0; }
    int getRankingScoreList(const std::string&, char, const int*, int) { return 0; }
    int getRankingTable(char, int, int, int) { return 0; }
    int getRankingTable(int, char, int, int, int) { return 0; }
    int getRelations(int, int, int) { return 1; }
    int getUserMutualRelation(const std::string&) { return 0; }
    int getFriendListPlayedGame(int, int) { return 0; }
    int getGameUserData(const std::string&, int) { return 0; }
    int setGameUserData(const char*) { return 0; }
    int getUserProfile(const std::string&) { return 1; }
    // Copies the member's photo address to `out`. Gives 1 when the member is a friend without one, else 0.
    int getUserPhoto(const std::string& memberNo, int kind, char* out, int length);
    int getUserPhoto(const std::string&, int, bool, char*, int) { return 0; }
    int getUserPhotoMetaInfo(const std::string&, char*, int) { return 0; }
};
class MobileZamRoamlyImplAndroid final : public MobileZamRoamlyImplCommon {};

// The cross-game promotion wrapper.
class MobileZamXPRImplCommon {
public:
    virtual ~MobileZamXPRImplCommon() = default;

    int requestPromotion();
    int getPromotionInfo(tav::PromotionInfo*) { return 0; }
    int reportImpression() { return 0; }
    int requestSingleGameRewardCompleted() { return 0; }
    int launchPromotion() { return 0; }
};
class MobileZamXPRImplAndroid final : public MobileZamXPRImplCommon {};

// The portal's payment wrapper. Store purchases go through Java instead.
class MobileZamPaymentImplCommon {
public:
    virtual ~MobileZamPaymentImplCommon() = default;

    int purchase(const char*) { return 0; }
    int requestUndeliveredProducts() { return 0; }
    int checkUndeliveredProducts() { return 0; }
};
class MobileZamPaymentImplAndroid final : public MobileZamPaymentImplCommon {};
