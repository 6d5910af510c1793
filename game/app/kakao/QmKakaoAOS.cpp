#include "game/app/kakao/QmKakaoAOS.h"

#include "game/app/jni/JavaCall.h"

using java::callStatic;

void QmKakaoAOS::javaCallVoidMethod(const char* name) const { callStatic<void>(m_classPath, name); }
bool QmKakaoAOS::kakaoLogInChk() const { return callStatic<bool>(m_classPath, "CPP_KakaoLogInChk"); }
void QmKakaoAOS::kakaoLogOut(bool report) const { callStatic<void>(m_classPath, "CPP_KakaoLogOut", report); }
void QmKakaoAOS::kakaoGetLocalUser(int kind) const { callStatic<void>(m_classPath, "CPP_KakaoGetLocalUser", kind); }
void QmKakaoAOS::ShowShortCut(const std::string& text) const { callStatic<void>(m_classPath, "ShowShortCut", text); }

void QmKakaoAOS::kakaoSendMessage(const std::string& receiver, const std::string& text, int kind) const {
    callStatic<void>(m_classPath, "CPP_KakaoSendMessage", receiver, text, kind);
}
