// The social logins, and what else the Kakao class offers. No message or advertisement leaves the machine.
#include "desktop/android/Dialog.h"
#include "desktop/android/JavaClasses.h"

namespace android {
namespace {

constexpr int kSecretDigits = 32;
// As many as the server's guest ids have, so that a platform id is as hard to guess.
constexpr int kUserIdDigits = 18;
constexpr int kPortalLoggedIn = 2;
constexpr int kUserForLogin = 0;

void answer(const char* native, Arguments arguments = {}) { queueNative(kKakao, native, std::move(arguments)); }

std::function<void()> answering(const char* native) {
    return [native] { answer(native); };
}

void confirm(const std::string& question, const char* confirmed, std::function<void()> declined = {},
             Placement placement = Placement::Middle) {
    showDialog("KakaoTalk", question, {{"確定", answering(confirmed)}, {"取消", std::move(declined)}}, placement);
}

// Logging out and leaving are asked from the game's account window, which then lies wholly under the question.
void confirmOverTheAccount(const std::string& question, const char* confirmed) {
    confirm(question, confirmed, {}, Placement::OverAWindow);
}

class KakaoSession {
public:
    explicit KakaoSession(Options options) : m_options(std::move(options)) {}

    bool isLoggedIn() const { return m_loggedIn; }

    void logIn() {
        if (m_options.login == Login::Guest) return answer("JNI_KakaoGuestLoginComplete");
        // The portal page comes first. The library checks the service, and then asks for this login once more.
        if (m_options.login == Login::Portal && !std::exchange(m_portalVisited, true)) {
            queueNative(kBridge, "JNI_saveMainKey", {randomDigits(kSecretDigits)});
            return queueNative(kBridge, "JNI_afterPrc", {kPortalLoggedIn});
        }
        m_loggedIn = true;
        answer("JNI_KakaoLogInSuccess");
        answer("JNI_KakaoAccessTokenComplete", {randomDigits(kSecretDigits), randomDigits(kSecretDigits)});
        sendLocalUser();
    }

    void logOut(bool report) {
        m_loggedIn = false;
        if (report) answer("JNI_KakaoLogoutComplete");
    }

    void sendLocalUser() const {
        answer("JNI_KakaoGetLocalUserComplete", {lastingDigits(m_options, "kakao-user", kUserIdDigits)});
    }

private:
    Options m_options;
    bool m_portalVisited = false;
    bool m_loggedIn = false;
};

// Three acquaintances who do not play, each with a photo of their own; the last one takes no messages.
void sendFriendList(const Options& options) {
    struct Acquaintance {
        const char *id, *name, *photo, *blocked;
    };
    constexpr Acquaintance kAcquaintances[] = {{"20000001", "小雨", "friend_105.png", "false"},
                                               {"20000002", "阿哲", "friend_106.png", "false"},
                                               {"20000003", "美美", "friend_107.png", "true"}};
    for (const auto& [id, name, photo, blocked] : kAcquaintances)
        answer("JNI_KakaoAddGeneralFriendList", {id, name, options.photos + "/" + photo, blocked});
    answer("JNI_KakaoGetFrienListComplete");
}

Value sendMessage(const Arguments& arguments) {
    enum { Receiver, Text, Type };
    answer("JNI_KakaosendMessageComplete", {"1", arguments.number(Type), arguments.text(Receiver)});
    return {};
}

}  // namespace

std::vector<Method> kakaoMethods(const Options& options) {
    const auto session = std::make_shared<KakaoSession>(options);
    const auto logOut = [session](const Arguments& arguments) {
        session->logOut(arguments.flag(0));
        return Value();
    };
    const auto getLocalUser = [session](const Arguments& arguments) {
        if (arguments.number(0) == kUserForLogin) session->sendLocalUser();
        return Value();
    };
    const auto askGuest = [] {
        confirm("要以訪客身分開始嗎？", "JNI_LoginAlertConfirm", answering("JNI_LoginAlertCancel"));
    };
    return {
        {"CPP_KakaoLogInChk", "()Z", [session](const Arguments&) { return session->isLoggedIn(); }},
        {"CPP_KakaoLogIn", "()V", does([session] { session->logIn(); })},
        {"CPP_KakaoLogOut", "(Z)V", logOut},
        {"CPP_KakaoLogOutAlert", "()V",
         does([] { confirmOverTheAccount("要登出並結束遊戲嗎？", "JNI_KakaoLogoutComplete"); })},
        {"CPP_KakaoUnregisterAlert", "()V",
         does([] { confirmOverTheAccount("要刪除帳號嗎？", "JNI_KakaoUnregisterComplete"); })},
        {"CPP_KakaoUnregister", "()V", does(answering("JNI_KakaoUnregisterComplete"))},
        {"CPP_KakaoGetLocalUser", "(I)V", getLocalUser},
        {"CPP_KakaoGetFrienList", "()V", does([options] { sendFriendList(options); })},
        {"CPP_KakaoSendMessage", "(Ljava/lang/String;Ljava/lang/String;I)V", sendMessage},
        {"CPP_KakaoSendMessageInfoAlert", "()V"},
        {"kakaoGuestLoginAlert", "()V", does(askGuest)},
        {"kakaoLoginAlert", "()V", does(askGuest)},
        {"ShowVideoAD", "()V", does([] { queueNative(kBridge, "JNI_callADview"); })},
        {"ShowShortCut", "(Ljava/lang/String;)V"},
    };
}

}  // namespace android
