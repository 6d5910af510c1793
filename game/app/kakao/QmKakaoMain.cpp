#include "game/app/kakao/QmKakaoMain.h"

#include "engine/Credentials.h"

using engine::credentials;

namespace {
constexpr const char* kAccessToken = "KAKAO_ACCESS_TOKEN";
constexpr const char* kRefreshToken = "KAKAO_REFRESH_TOKEN";
}  // namespace

QmKakaoMain* QmKakaoMain::sharedQmKakaoMain() {
    static QmKakaoMain instance;
    return &instance;
}

std::string QmKakaoMain::GetkakaoAccessToken() const { return credentials().get(kAccessToken).value_or(""); }
std::string QmKakaoMain::GetkakaoRefreshToken() const { return credentials().get(kRefreshToken).value_or(""); }
void QmKakaoMain::SetkakaoAccessToken(const char* token) { credentials().set(kAccessToken, token ? token : ""); }
void QmKakaoMain::SetkakaoRefreshToken(const char* token) { credentials().set(kRefreshToken, token ? token : ""); }
