// The game's way to KakaoTalk, video advertisements and the home-screen shortcut. The Java part does the work and
// answers through the natives in KakaoNatives.cpp.
#pragma once

#include "game/app/kakao/QmKakaoAOS.h"

#include <string>

// Why the local user is asked for.
enum class KakaoUserQuery { Login = 0, MessageToggleTouched = 1, MessageToggleShown = 2 };
enum class KakaoMessageType { Invitation = 1, Item = 2 };

class QmKakaoMain {
public:
    static QmKakaoMain* sharedQmKakaoMain();

    bool kakaoLogInChk() { return m_bridge.kakaoLogInChk(); }
    void kakaoLogIn() { m_bridge.javaCallVoidMethod("CPP_KakaoLogIn"); }
    void kakaoLogOutAlert() { m_bridge.javaCallVoidMethod("CPP_KakaoLogOutAlert"); }
    void kakaoLogOut() { m_bridge.kakaoLogOut(true); }
    void clearSocialData() { m_bridge.kakaoLogOut(false); }
    void kakaoUnregisterAlert() { m_bridge.javaCallVoidMethod("CPP_KakaoUnregisterAlert"); }
    void kakaoUnregister(int) { m_bridge.javaCallVoidMethod("CPP_KakaoUnregister"); }
    void kakaoGetLocalUser(KakaoUserQuery query) { m_bridge.kakaoGetLocalUser(static_cast<int>(query)); }
    void kakaoGetFrienList() { m_bridge.javaCallVoidMethod("CPP_KakaoGetFrienList"); }
    // For an item, set the pending send kind and amount first.
    void kakaoSendMessage(const std::string& receiver, KakaoMessageType type, const std::string& text) {
        m_bridge.kakaoSendMessage(receiver, text, static_cast<int>(type));
    }
    void kakaoSendMessageInfoAlert() { m_bridge.javaCallVoidMethod("CPP_KakaoSendMessageInfoAlert"); }
    void kakaoGuestLoginInfoAlert() { m_bridge.javaCallVoidMethod("kakaoGuestLoginAlert"); }
    void LoginAlert() { m_bridge.javaCallVoidMethod("kakaoLoginAlert"); }
    void ShowVideoAD() { m_bridge.javaCallVoidMethod("ShowVideoAD"); }
    void ShowShortCut(const std::string& text) { m_bridge.ShowShortCut(text); }
    void kakaoStorySendPost(const char*) {}
    void kakaoStoryPostInfoAlert() {}
    void initKakaoSendItem() { m_pendingSendKind = m_pendingSendAmount = 0; }

    // The tokens live in protected storage; one that is missing reads as "", and null stores "".
    std::string GetkakaoAccessToken() const;
    std::string GetkakaoRefreshToken() const;
    void SetkakaoAccessToken(const char* token);
    void SetkakaoRefreshToken(const char* token);

    int m_pendingSendKind = 0;
    int m_pendingSendAmount = 0;

private:
    QmKakaoAOS m_bridge;
};
