#include "game/app/platform/MobileZamImpl.h"

#include "engine/Log.h"
#include "game/app/jni/PGZamPluginAndroid.h"
#include "game/app/platform/MobileZamCallBack.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/app/platform/zamCurl.h"
#include "game/app/platform/zamSaveData.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/net/friends/cFriendManager.h"

namespace {

ZMPManagerAndroid* platform() { return ZMPManagerAndroid::getInstance(); }

void sendCheck(const char* mode, const std::string& first, const std::string& second, const std::string& third) {
    const std::string text = engine::format(R"({"mode":"%s","data":["%s","%s","%s"]})", mode, first, second, third);
    ZMP::zamCurl::sharedZZCurl()->requestToSeverAsync(ZMP::kLiveProcedure, text, nullptr);
}

}  // namespace

void copyText(char* out, int size, const std::string& text) { out[text.copy(out, size - 1)] = '\0'; }

int MobileZamImplCommon::initialize() {
    platform()->setVSPState(tav::VSPState::Initializing);
    zamSaveData* store = zamSaveData::sharedZamSaveData();
    if (store->checkKey()) sendCheck("cchkservice", store->getDeviceId(), ZMPManager::kGameId, ZMPManager::kVersion);
    return 1;
}

int MobileZamImplCommon::login() {
    zamSaveData* store = zamSaveData::sharedZamSaveData();
    store->noTempKey();
    sendCheck("cchklogin", store->getSignatureEscape(), store->getDeviceId(), ZMPManager::kGameId);
    return 1;
}

tav::VSPState MobileZamImplCommon::getVSPState() const { return platform()->getVSPState(); }
tav::LaunchingState MobileZamImplCommon::getLaunchingState() const { return platform()->getLaunchingState(); }
const char* MobileZamImplCommon::getVersion() const { return ZMPManager::kVersion; }

int MobileZamImplAndroid::launchRecommendFriendsPage() {
    PGZamPluginAndroid::sharedPgZamPlugin()->addWebView(web_step::kRecommendedFriends);
    return 1;
}

void MobileZamImplAndroid::OpenKeyBoardMyDiary() {
    const tUserProfile* profile = cFriendManager::GetInstance()->GetUserProfile();
    platform()->OpenKeyBoardMyDiary(profile ? profile->diary.c_str() : "");
}

void MobileZamImplAndroid::showAgreeMent() { platform()->showAgreeMent(); }
void MobileZamImplAndroid::AdbCheckStep(int value) { platform()->AdbCheckStepJni(value); }
void MobileZamImplAndroid::HideAgreeMent() { platform()->HideAgreeMent(); }
void MobileZamImplAndroid::showCashInfo1() { platform()->showCashInfo1(); }
void MobileZamImplAndroid::hideCashInfo1() { platform()->hideCashInfo1(); }
void MobileZamImplAndroid::showCashInfo2() { platform()->showCashInfo2(); }
void MobileZamImplAndroid::hideCashInfo2() { platform()->hideCashInfo2(); }
void MobileZamImplAndroid::showCashInfo3() { platform()->showCashInfo3(); }
void MobileZamImplAndroid::showCashInfo4() { platform()->showCashInfo4(); }
void MobileZamImplAndroid::OpenKeyBoardNickName() { platform()->OpenKeyBoardNickName(); }
void MobileZamImplAndroid::OpenKeyBoardFindFriend() { platform()->OpenKeyBoardFindFriend(); }
void MobileZamImplAndroid::OpenKeyBoardCatRename() { platform()->OpenKeyBoardCatRename(); }
void MobileZamImplAndroid::OpenKeyBoardCoupon() { platform()->OpenKeyBoardCoupon(); }
void MobileZamImplAndroid::OpenKeyBoardGuestBook() { platform()->OpenKeyBoardGuestBook(); }
void MobileZamImplAndroid::OpenKeyBoardFriendCode() { platform()->OpenKeyBoardFriendCode(); }
void MobileZamImplAndroid::CloseKeyBoard() { platform()->CloseKeyBoard(); }
void MobileZamImplAndroid::kakaoSetNickName() { platform()->kakaoSetNickName(); }
void MobileZamImplAndroid::SetNicknameWithCheck() { platform()->SetNicknameWithCheck(); }
void MobileZamImplAndroid::SendSearchNickname() { platform()->SendSearchNickname(); }
void MobileZamImplAndroid::linkTnk() { platform()->linkTnk(); }
void MobileZamImplAndroid::linkAdPOPcornLauncher() { platform()->linkAdPOPcornLauncher(); }
void MobileZamImplAndroid::tnkRewardReplay() { platform()->tnkRewardReplay(); }
void MobileZamImplAndroid::OpenPhotoAlbum() { platform()->OpenPhotoAlbum(); }
void MobileZamImplAndroid::SendCoupon() { platform()->SendCouponNum(); }
void MobileZamImplAndroid::CopyString(const std::string& text) { platform()->CopyString(text); }

int MobileZamRoamlyImplCommon::getUserPhoto(const std::string& memberNo, int, char* out, int length) {
    if (!out || length <= 0) return 0;
    const QmSocialUserData* social = QmSocialUserData::sharedQmSocialUserData();
    if (memberNo == social->getSocialID()) {
        copyText(out, length, *platform()->getPicPath() ? platform()->getPicPath() : social->getSocialPicPath());
        return 0;
    }
    const std::string address = cFriendManager::GetInstance()->GetPicturePath(memberNo);
    if (address.empty()) return 1;
    copyText(out, length, address);
    return 0;
}

int MobileZamXPRImplCommon::requestPromotion() {
    platform()->callBack()->requestPromotionRes(nullptr, {});
    return 1;
}
