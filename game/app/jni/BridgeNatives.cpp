// The native methods of the Java bridge class. Java delivers them on the main thread.
#include "game/app/GameApplication.h"
#include "game/app/jni/JNIVspMgr.h"
#include "game/app/jni/JniUtil.h"
#include "game/app/jni/PGZamPluginAndroid.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/app/platform/zamSaveData.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/net/SettingKeys.h"
#include "game/net/requests/ZamSendDataSocial.h"
#include "game/screens/shop/StorePurchase.h"
#include "game/screens/social/PopupFriendCode.h"

// Fixes the Java class, so each native below gives only its result type and method name. Both must
// match the Java declaration.
#define BRIDGE_NATIVE(Result, name) JAVA_NATIVE(Result, JNIVspMgr, name)

namespace {

// Values handed over by Java. afterPrc treats any other number, such as 1, as a closed portal.
enum PortalOutcome { kPortalJoined = 0, kPortalLoggedIn = 2 };
// There is no value for success: purchaseResult reports Succeeded for any number but these two, so
// 0 and 7 mean the same.
enum PurchaseOutcome { kPurchaseCancelled = 1, kPurchaseFailed = 2 };
constexpr int kEmptyCouponAlert = 1;

ZMPManagerAndroid* platform() { return ZMPManagerAndroid::getInstance(); }
zamSaveData* store() { return zamSaveData::sharedZamSaveData(); }
QmSocialUserData* social() { return QmSocialUserData::sharedQmSocialUserData(); }

}  // namespace

// ---- The app

BRIDGE_NATIVE(void, init)(JNIEnv* env, jobject bridge) {
    // JNI_OnLoad has stored the VM by now. The bridge object is handed on to JNIVspMgr, whose
    // getMethodID finds nothing until this has run.
    if (jni::javaVM()) android_log("JavaVM* OK");
    JNIVspMgr::getInstance()->init(jni::javaVM(), env, bridge);
    android_log("JNI Init OK");
}

BRIDGE_NATIVE(void, exit)(JNIEnv*, jobject) { director().end(); }
// Static, so no application object is needed here.
BRIDGE_NATIVE(void, saveGameTime)(JNIEnv*, jobject) { GameApplication::saveGameTime(); }
// Empty, but the function must exist: Java throws UnsatisfiedLinkError when it calls a native
// method that has no implementation.
BRIDGE_NATIVE(void, movieEnd)(JNIEnv*, jobject) {}
BRIDGE_NATIVE(void, refreshUI)(JNIEnv*, jobject) {}
BRIDGE_NATIVE(void, retTnkReward)(JNIEnv*, jobject) {}
BRIDGE_NATIVE(jstring, retSocialId)(JNIEnv* env, jobject) { return jni::toJava(env, social()->getSocialID()); }
BRIDGE_NATIVE(void, sendPushToken)(JNIEnv*, jobject, jstring token) {
    social()->setDevicePushToken(JStringToChar(token));
}
BRIDGE_NATIVE(void, setSerialKey)(JNIEnv*, jobject, jstring key) {
    settings().setString(setting::kSerial, JStringToChar(key));
}

// ---- The portal

BRIDGE_NATIVE(void, saveMainKey)(JNIEnv*, jobject, jstring key) { store()->saveMainKey(JStringToChar(key)); }
BRIDGE_NATIVE(void, removeKey)(JNIEnv*, jobject) { store()->removeMainKeyInDevice(); }
BRIDGE_NATIVE(void, setNextKey)(JNIEnv*, jobject, jstring key) { store()->setNextKey(JStringToChar(key)); }
BRIDGE_NATIVE(jstring, getDeviceId)(JNIEnv* env, jobject) { return jni::toJava(env, store()->getDeviceId()); }
BRIDGE_NATIVE(jstring, getSignature)(JNIEnv* env, jobject) { return jni::toJava(env, store()->getSignature()); }
BRIDGE_NATIVE(jstring, getGameId)(JNIEnv* env, jobject) { return jni::toJava(env, ZMPManager::kGameId); }
BRIDGE_NATIVE(jint, getIsMember)(JNIEnv*, jobject) { return store()->getMemberValue(); }
BRIDGE_NATIVE(jint, getStep)(JNIEnv*, jobject) { return store()->getStep(); }
BRIDGE_NATIVE(void, setStep)(JNIEnv*, jobject, jint step) { store()->setStep(step); }
BRIDGE_NATIVE(void, closeWeb)(JNIEnv*, jobject) { PGZamPluginAndroid::sharedPgZamPlugin()->removeWebView(); }
BRIDGE_NATIVE(void, friendInit)(JNIEnv*, jobject, jint kind) { JNIVspMgr::getInstance()->friendInit(kind); }

BRIDGE_NATIVE(void, afterPrc)(JNIEnv*, jobject, jint outcome) {
    outcome == kPortalJoined || outcome == kPortalLoggedIn ? platform()->afterJoinPrc() : platform()->afterClosePrc();
}

BRIDGE_NATIVE(void, kakaoAccept)(JNIEnv*, jobject, jlong inviter) {
    logLine("kakaoAccept - %qi", static_cast<long long>(inviter));
    JNIVspMgr::getInstance()->kakaoAccept(inviter);
}

// ---- The store and advertisements

BRIDGE_NATIVE(void, purchaseResult)(JNIEnv*, jobject, jint outcome) {
    storePurchase::onStoreResult(outcome == kPurchaseCancelled ? ePOPUP_PAYMENT_TYPE::Cancelled
                                 : outcome == kPurchaseFailed  ? ePOPUP_PAYMENT_TYPE::Failed
                                                               : ePOPUP_PAYMENT_TYPE::Succeeded);
}

BRIDGE_NATIVE(void, callADview)(JNIEnv*, jobject) {
    if (!ZamUtility::getGameScenePtr()) return;
    ZamGameData* player = ZamGameData::sharedData();
    // An advertisement counts for a quest only while the quest screen is found and both the type
    // and the number are non-zero; with type 2 and number 0 it goes the ordinary way.
    const bool forQuest =
        ZamUtility::findScreen<Node>(GAME_POPUP_STATE::Quest) && player->getADQuestType() && player->getADQuestNum();
    if (!forQuest) return ZamSendData::callADview();
    // Must come before the two resets, since it reads the same fields. The plain callADview
    // request is not sent on this path.
    QuestBook::getInstance()->Update_Quest_AD(player->getADQuestType(), player->getADQuestNum());
    ZamSendData::callADviewCnt(false);
    // Zeroed so that the next advertisement is not credited to the same quest again.
    player->setADQuestType(0);
    player->setADQuestNum(0);
}

// ---- What the player typed or picked

BRIDGE_NATIVE(void, setNicknameWithCheck)(JNIEnv*, jobject) {}
// The name waits in the temp string, a single slot that retNickName also writes, so a later answer
// of either kind replaces it.
BRIDGE_NATIVE(void, retCatRename)(JNIEnv*, jobject, jstring name) { social()->setTempString(JStringToChar(name)); }

BRIDGE_NATIVE(void, retNickName)(JNIEnv*, jobject, jstring name) {
    social()->setTempString(JStringToChar(name));
    platform()->setNickName(social()->getTempString().c_str());
}

BRIDGE_NATIVE(void, retFriendCode)(JNIEnv*, jobject, jstring code) {
    // The text arrives in a call of its own, when the popup may no longer be open; the code is
    // then dropped.
    if (auto* popup = ZamUtility::findScreen<PopupFriendCode>(GAME_POPUP_STATE::FriendCode))
        popup->setEnteredText(JStringToChar(code));
}

BRIDGE_NATIVE(void, searchNickName)(JNIEnv*, jobject, jstring name) {
    if (const std::string text = JStringToChar(name); !text.empty()) ZamSendDataSocial::callFindNickName(text);
}

BRIDGE_NATIVE(void, retMyDiaryMent)(JNIEnv*, jobject, jstring line) {
    // The temporary string lives until the call returns, so the pointer is valid for that long
    // only.
    platform()->setMyDiaryMent(JStringToChar(line).c_str());
}

BRIDGE_NATIVE(void, retCouponNum)(JNIEnv*, jobject, jstring code) {
    const std::string text = JStringToChar(code);
    // An empty code is not sent to the server; it raises the alert instead.
    text.empty() ? platform()->AlertFindFriend(kEmptyCouponAlert) : platform()->sendServerCouponNum(text.c_str());
}

BRIDGE_NATIVE(void, retGuestBookMessage)(JNIEnv*, jobject, jstring message) {
    // The recipient and the key come from the social data, so they must be set there before the
    // message arrives. An empty message sends nothing.
    if (const std::string text = JStringToChar(message); !text.empty())
        ZamSendDataSocial::callGusetBookSave(social()->getGuestBookSendId(), social()->getGuestBookKey(), text);
}

BRIDGE_NATIVE(void, retSavePhoto)(JNIEnv*, jobject, jstring path) {
    if (const std::string text = JStringToChar(path); !text.empty()) platform()->SendPhotoAlbum(text.c_str());
}
