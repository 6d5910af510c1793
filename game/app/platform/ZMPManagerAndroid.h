// The one platform manager: every operation that goes to the app's Java part.
// A Java method that is missing does nothing and gives 0, false or an empty text.
#pragma once

#include "game/app/platform/MobileZamImpl.h"
#include "game/app/platform/ZMPManager.h"

class ZMPManagerAndroid final : public ZMPManager {
public:
    static ZMPManagerAndroid* getInstance();
    bool isInit() const { return velora() != nullptr; }

    // The device and the app.
    std::string getModel() override;
    std::string getAndroidVersion() override;
    std::string getDeviceID() override;
    std::string getIMEI();
    std::string getClientVersion();
    std::string getStoreVersion() override;
    bool isWifiConnect() override;
    void processKill();  // ends the app
    void setExitPopupNumber(int number);
    void ConcatZipFiles(const std::string& first, const std::string& second) override;
    void CopyString(const std::string& text);  // to the clipboard

    // Pages, movies and messages.
    void openUrl(const char* url) override;
    void openEventUrl(const char* url, bool flag) override;
    void showPopupMovieAnd(const char* url);
    void stopPopupMovieAnd();
    bool kakaoLink(int kind) override;
    bool sendMessage(int kind) override;
    bool SendAlertMessage();
    std::string get_3rdPartyId();
    void showAgreeMent();
    // Hands the Java part an integer of its own checks; 0 when it has no such method.
    int AdbCheckStepJni(int value);
    void HideAgreeMent();
    void showCashInfo1();
    void hideCashInfo1();
    void showCashInfo2();
    void hideCashInfo2();
    void showCashInfo3();
    void showCashInfo4();

    // The store.
    void startBuyCashItem(const char* product, const char* payload);
    void sendKakaoPayment(float price);
    void CheckInventory() {}

    // Keyboards. Open... shows a text field; Send..., Set... and kakaoSet... ask Java to hand its text back.
    void OpenKeyBoardMyDiary(const char* current);
    void OpenKeyBoardNickName();
    void OpenKeyBoardFindFriend();
    void OpenKeyBoardCatRename();
    void OpenKeyBoardCoupon();
    void OpenKeyBoardGuestBook();
    void OpenKeyBoardFriendCode();
    void CloseKeyBoard();
    int GetTextFieldLength();
    void kakaoSetNickName();
    void SetNicknameWithCheck();
    void SendSearchNickname();
    void SendGuestBookMessage();
    void SendCouponNum();
    void sendServerCouponNum(const char* coupon);  // asks the game server for the coupon's reward

    // Photos.
    void OpenPhotoAlbum();
    void SendPhotoAlbum(const char* path);  // shows the chosen photo on the open profile
    std::string getPicUrl();                // the picture folder, ending in a slash
    void refreshMediaDB(const char* path);
    void refreshMediaStorage();

    // Offerwalls and trackers.
    void TnkBuyCompleted(const char* text) override;
    void TnkAction(const char* text) override;
    void linkTnk();
    void tnkRewardReplay();
    void linkAdPOPcornLauncher();
    void AppsFlyerTracking(int event, int value) override;
    void AppsFlyerSetID(const std::string& id) override;
    void FacebookTracking(int event, int value) override;
    void FirebaseTracking(const char* name, const char* value);
    void eeafAdInit();
    void eeafSendConversion(int kind, int value);
    void eeafCpa(int kind, int value) { eeafSendConversion(kind, value); }
    void eeafWithdrawal();
    void AnalyticsSend(const char*, const char*) {}
    void PartyTrackSetSocialID();
    void PartyTrackSendEvent();
    void SetSmartUserID();

private:
    ZMPManagerAndroid() = default;
};
