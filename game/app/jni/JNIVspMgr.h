// The bridge object that Java hands to the library at start, through which its instance methods are called.
#pragma once

#include "game/app/jni/JavaCall.h"

#include <cstdint>

class JNIVspMgr {
public:
    static constexpr const char* kJavaClass = "com/plumvale/qd/JNIVspMgr";

    static JNIVspMgr* getInstance();

    void init(JavaVM* vm, JNIEnv* env, jobject bridge);
    JNIEnv* getAttachCurrentThread() const;  // null before init()
    jmethodID getMethodID(const char* name, const char* signature) const;
    jclass stringClass() const { return m_stringClass; }

    template <class Result, class... Args>
    Result call(const char* name, const Args&... args) const {
        const jmethodID method = getMethodID(name, java::signatureOf<Result, Args...>().c_str());
        return java::call<Result>(getAttachCurrentThread(), m_bridge, method, args...);
    }

    bool initVsp() const;
    void friendInit(int kind) const;
    void kakaoAccept(std::int64_t inviter) const;

private:
    JavaVM* m_vm = nullptr;
    jobject m_bridge = nullptr;
    jclass m_bridgeClass = nullptr;
    jclass m_stringClass = nullptr;
};
