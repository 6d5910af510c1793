// The Java classes of the app, a subject a file.
#pragma once

#include "desktop/android/AndroidApp.h"
#include "desktop/android/JavaVm.h"

namespace android {

inline constexpr const char* kBridge = "JNIVspMgr";
inline constexpr const char* kKakao = "KakaoJniMgr";
inline constexpr const char* kClientVersion = "1.1.0";

// The signatures that many methods share.
inline constexpr const char* kReturnsText = "()Ljava/lang/String;";
inline constexpr const char* kTakesText = "(Ljava/lang/String;)Z";

std::vector<Method> deviceMethods(const Options& options);
std::vector<Method> keyboardMethods();
std::vector<Method> storeMethods(const Options& options);
std::vector<Method> infoPageMethods();
std::vector<Method> kakaoMethods(const Options& options);
std::vector<Method> albumMethods(const Options& options);
// The device's picture folder, which the photo album shows.
std::string albumFolder(const Options& options);

// Loads the library and hands it the bridge object, without starting the game.
void connect(const Options& options);

// Random digits that stay the same for as long as the home does. They are kept in the file `name` there.
std::string lastingDigits(const Options& options, const std::string& name, int count);
std::string randomDigits(int count);

}  // namespace android
