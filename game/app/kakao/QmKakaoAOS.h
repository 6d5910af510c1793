// The calls to the static methods of the Java part's Kakao class. A method that is missing does nothing.
#pragma once

#include <string>

class QmKakaoAOS {
public:
    void javaCallVoidMethod(const char* name) const;
    bool kakaoLogInChk() const;
    void kakaoLogOut(bool report) const;
    void kakaoGetLocalUser(int kind) const;
    void kakaoSendMessage(const std::string& receiver, const std::string& text, int kind) const;
    void ShowShortCut(const std::string& text) const;
    void kakaoGusetLogin() const {}
    void kakaocClearRegistration() const {}

private:
    const char* m_classPath = "com/plumvale/qd/KakaoJniMgr";
};
