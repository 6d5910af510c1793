#include "game/app/platform/ZMPManagerAndroid.h"

#include "game/app/jni/JNIVspMgr.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/ZamSendData.h"
#include "game/screens/social/QmPopupProfile.h"

#include <sstream>

namespace {

constexpr int kCouponRewardKind = 2;

// The bridge class's static methods return a boolean that nobody needs, nothing, or a text.
template <class... Args>
void ask(const char* method, const Args&... args) {
    java::callStatic<bool>(JNIVspMgr::kJavaClass, method, args...);
}

template <class... Args>
void tell(const char* method, const Args&... args) {
    java::callStatic<void>(JNIVspMgr::kJavaClass, method, args...);
}

std::string textOf(const char* method) { return java::callStatic<std::string>(JNIVspMgr::kJavaClass, method); }

const JNIVspMgr& bridge() { return *JNIVspMgr::getInstance(); }

}  // namespace

ZMPManagerAndroid* ZMPManagerAndroid::getInstance() {
    static auto* const instance = new ZMPManagerAndroid;
    return instance;
}

// ---- The device and the app

std::string ZMPManagerAndroid::getModel() { return textOf("getModel"); }
std::string ZMPManagerAndroid::getAndroidVersion() { return textOf("getAndroidVersion"); }
std::string ZMPManagerAndroid::getDeviceID() { return textOf("getDeviceID"); }
std::string ZMPManagerAndroid::getIMEI() { return textOf("getIMEI"); }
std::string ZMPManagerAndroid::getClientVersion() { return textOf("getClientVersion"); }
std::string ZMPManagerAndroid::getStoreVersion() { return bridge().call<std::string>("getStoreVersion"); }
bool ZMPManagerAndroid::isWifiConnect() { return bridge().call<bool>("isWifiConnect"); }
void ZMPManagerAndroid::processKill() { ask("closeApplication"); }
void ZMPManagerAndroid::setExitPopupNumber(int number) { tell("exitPopupNumJNI", number); }
void ZMPManagerAndroid::CopyString(const std::string& text) { tell("CopyString", text); }

void ZMPManagerAndroid::ConcatZipFiles(const std::string& first, const std::string& second) {
    ask("ConcatZipFiles", first, second);
}

// ---- Pages, movies and messages

void ZMPManagerAndroid::openUrl(const char* url) {
    if (url) ask("openUrl", url);
}

void ZMPManagerAndroid::openEventUrl(const char* url, bool flag) {
    if (url) ask("openEventUrl", url, flag);
}

void ZMPManagerAndroid::showPopupMovieAnd(const char* url) { ask("showPopupMovieJNI", url); }
void ZMPManagerAndroid::stopPopupMovieAnd() { ask("stopPopupMovieJNI"); }
bool ZMPManagerAndroid::kakaoLink(int kind) { return bridge().call<bool>("kakaoLink", kind); }
bool ZMPManagerAndroid::sendMessage(int kind) { return bridge().call<bool>("sendMessage", kind); }
bool ZMPManagerAndroid::SendAlertMessage() { return bridge().call<bool>("SendAlertMessage"); }
std::string ZMPManagerAndroid::get_3rdPartyId() { return textOf("getKakaoPartyId"); }
void ZMPManagerAndroid::showAgreeMent() { ask("showAgreeMent"); }

int ZMPManagerAndroid::AdbCheckStepJni(int value) {
    if (!engine::jni::StaticMethod(JNIVspMgr::kJavaClass, "AdbCheckStep", "(I)V")) return 0;
    tell("AdbCheckStep", value);
    return 1;
}
void ZMPManagerAndroid::HideAgreeMent() { ask("HideAgreeMent"); }
void ZMPManagerAndroid::showCashInfo1() { ask("showCashInfo1"); }
void ZMPManagerAndroid::hideCashInfo1() { ask("hideCashInfo1"); }
void ZMPManagerAndroid::showCashInfo2() { ask("showCashInfo2"); }
void ZMPManagerAndroid::hideCashInfo2() { ask("hideCashInfo2"); }
void ZMPManagerAndroid::showCashInfo3() { ask("showCashInfo3"); }
void ZMPManagerAndroid::showCashInfo4() { ask("showCashInfo4"); }

// ---- The store

void ZMPManagerAndroid::startBuyCashItem(const char* product, const char* payload) {
    ask("buyCashItemInGoogleStore", product, payload, getMemberNo(), ZamGameData::sharedData()->m_originalUserID);
}

void ZMPManagerAndroid::sendKakaoPayment(float price) {
    std::ostringstream text;
    text << price;
    bridge().call<bool>("kakaoSendAppStorePrice", text.str());
}

// ---- Keyboards

void ZMPManagerAndroid::OpenKeyBoardMyDiary(const char* current) { ask("OpenKeyBoardMyDiary", current); }
void ZMPManagerAndroid::OpenKeyBoardNickName() { ask("OpenKeyBoardNickName"); }
void ZMPManagerAndroid::OpenKeyBoardFindFriend() { ask("OpenKeyBoardFindFriend"); }
void ZMPManagerAndroid::OpenKeyBoardCatRename() { ask("OpenKeyBoardCatRename"); }
void ZMPManagerAndroid::OpenKeyBoardCoupon() { ask("OpenKeyBoardCoupon"); }
void ZMPManagerAndroid::OpenKeyBoardGuestBook() { ask("OpenKeyBoardGuestBook"); }
void ZMPManagerAndroid::OpenKeyBoardFriendCode() { ask("OpenKeyBoardFriendCode"); }
void ZMPManagerAndroid::CloseKeyBoard() { ask("CloseKeyBoard"); }
void ZMPManagerAndroid::kakaoSetNickName() { ask("kakaoSetNickName"); }
void ZMPManagerAndroid::SetNicknameWithCheck() { ask("SetNicknameWithCheck"); }
void ZMPManagerAndroid::SendSearchNickname() { ask("SendSearchNickname"); }
void ZMPManagerAndroid::SendGuestBookMessage() { ask("SendGuestBookMessage"); }
void ZMPManagerAndroid::SendCouponNum() { ask("SendCouponNumJNI"); }
int ZMPManagerAndroid::GetTextFieldLength() {
    return java::callStatic<int>(JNIVspMgr::kJavaClass, "GetTextFieldLength");
}
void ZMPManagerAndroid::sendServerCouponNum(const char* coupon) {
    ZamSendData::callEventReward(kCouponRewardKind, coupon);
}

// ---- Photos

void ZMPManagerAndroid::OpenPhotoAlbum() { ask("OpenPhotoAlbumJNI"); }
void ZMPManagerAndroid::refreshMediaDB(const char* path) { ask("refreshMediaDB", path); }
void ZMPManagerAndroid::refreshMediaStorage() { ask("refreshMediaStorage"); }
std::string ZMPManagerAndroid::getPicUrl() { return textOf("getPicUrl") + "/"; }

void ZMPManagerAndroid::SendPhotoAlbum(const char* path) {
    logLine("gmae scene state %d", ZamUtility::getGamePopupState());
    Texture* photo = ZamUtility::initTextureJpg(path);
    auto* profile = ZamUtility::findScreen<QmPopupProfile>(GAME_POPUP_STATE::Profile);
    if (photo && profile && ZamUtility::getGamePopupState() == GAME_POPUP_STATE::Profile)
        profile->resetMyProfilePic(photo);
}

// ---- Offerwalls and trackers

void ZMPManagerAndroid::TnkBuyCompleted(const char* text) {
    if (text) ask("TnkBuyCompleted", text);
}

void ZMPManagerAndroid::TnkAction(const char* text) {
    if (text) ask("TnkAction", text);
}

void ZMPManagerAndroid::linkTnk() { ask("linkTnk"); }
void ZMPManagerAndroid::tnkRewardReplay() { ask("tnkRewardReplayJNI"); }
void ZMPManagerAndroid::linkAdPOPcornLauncher() { ask("linkAdPOPcornLauncher", getMemberNo()); }
void ZMPManagerAndroid::AppsFlyerTracking(int event, int value) { tell("AppsflyerTracking", event, value); }
void ZMPManagerAndroid::AppsFlyerSetID(const std::string& id) { tell("AppsflyerSetID", id); }
void ZMPManagerAndroid::FacebookTracking(int event, int value) { tell("FacebookTracking", event, value); }
void ZMPManagerAndroid::FirebaseTracking(const char* name, const char* value) { tell("FirebaseTracking", name, value); }
void ZMPManagerAndroid::eeafAdInit() { ask("eeafAdInit"); }
void ZMPManagerAndroid::eeafSendConversion(int kind, int value) { tell("eeafSendConversion", kind, value); }
void ZMPManagerAndroid::eeafWithdrawal() { ask("eeafWithdrawal"); }
void ZMPManagerAndroid::PartyTrackSendEvent() { ask("PartyTrackSendEvent"); }
void ZMPManagerAndroid::SetSmartUserID() { ask("SetSmartUserID", getMemberNo()); }

void ZMPManagerAndroid::PartyTrackSetSocialID() {
    ask("PartyTrackSetSocialID", std::to_string(ZamGameData::sharedData()->m_userID));
}
