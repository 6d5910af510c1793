/*
 * Keeps the Java bridge object and its class for calls from C++ into Java, and passes friend list
 * events and accepted invitations from Java on to their managers. init has to run first:
 * getMethodID looks names up in the class stored there and gives null until then.
 */
#include "game/app/jni/JNIVspMgr.h"

#include "game/app/jni/JniUtil.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/net/friends/cFriendManager.h"
#include "game/screens/social/KakaoLink.h"

namespace {

enum FriendListEvent { kFriendListComplete = 0, kFriendListStart = 1 };

const char* verdict(const void* value) { return value ? "ok" : "false"; }

jclass keepClass(JNIEnv* env, jclass local) {
    // A failed FindClass leaves a Java exception pending, which has to be cleared before further
    // JNI calls.
    if (engine::jni::clearException(env) || !local) return nullptr;
    // A local reference dies when the native method returns to Java; only a global one can be kept
    // for later calls.
    const auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

}  // namespace

JNIVspMgr* JNIVspMgr::getInstance() {
    static JNIVspMgr instance;
    return &instance;
}

void JNIVspMgr::init(JavaVM* vm, JNIEnv* env, jobject bridge) {
    m_vm = vm;
    m_bridge = env->NewGlobalRef(bridge);
    m_bridgeClass = keepClass(env, env->GetObjectClass(bridge));
    android_log("JNIVspMgr::init() - JavaVM %s", verdict(vm));
    android_log("JNIVspMgr::init() - JNIEnv %s", verdict(env));
    android_log("JNIVspMgr::init() - jobject %s", verdict(m_bridge));
    android_log("JNIVspMgr::init() - jclassVspMgr %s", verdict(m_bridgeClass));
    // The String class does not depend on the bridge, so a later init keeps the first reference.
    if (m_stringClass) return;
    m_stringClass = keepClass(env, env->FindClass("java/lang/String"));
    android_log("JNIVspMgr::init() - gStringClass %s", verdict(m_stringClass));
}

JNIEnv* JNIVspMgr::getAttachCurrentThread() const { return m_vm ? engine::jni::environment() : nullptr; }

jmethodID JNIVspMgr::getMethodID(const char* name, const char* signature) const {
    if (!name || !signature) return nullptr;
    JNIEnv* env = getAttachCurrentThread();
    const jmethodID method = env && m_bridgeClass ? env->GetMethodID(m_bridgeClass, name, signature) : nullptr;
    if (method) return method;
    // GetMethodID reports a missing method by a pending NoSuchMethodError, which must not be left
    // for the next JNI call.
    if (env) engine::jni::clearException(env);
    const char* reason = !env ? " - env == 0" : !m_bridgeClass ? " - classVspMgr == 0" : "";
    android_log("JNI not found MethodID [name:%s, signature:%s]%s", name, signature, reason);
    return nullptr;
}

bool JNIVspMgr::initVsp() const {
    const jmethodID method = getMethodID("initVsp", "()Z");
    android_log("JNIVspMgr::initVsp %s", verdict(method));
    return jniCallBooleanMethod(getAttachCurrentThread(), m_bridge, method);
}

void JNIVspMgr::friendInit(int kind) const {
    if (kind == kFriendListStart) cFriendManager::GetInstance()->Init();
    if (kind != kFriendListComplete) return;
    cFriendManager::GetInstance()->AuthFriendInfo();
    ZMPManagerAndroid* platform = ZMPManagerAndroid::getInstance();
    // The login moves on to relations only if it was waiting at the profile step; a list that
    // completes at another time leaves the step alone.
    const bool awaited = platform->getLoginStep() == eLOGIN_STEP_PROFILE;
    if (awaited) platform->setLoginStep(eLOGIN_STEP_RELATIONS);
    android_log(awaited ? "22222" : "3333");
}

void JNIVspMgr::kakaoAccept(std::int64_t inviter) const { KakaoLink::getInstance()->accept(inviter); }
