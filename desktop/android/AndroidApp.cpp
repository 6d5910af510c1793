#include "desktop/android/AndroidApp.h"

#include "desktop/android/JavaClasses.h"
#include "engine/Files.h"
#include "engine/Geometry.h"

#include <filesystem>

namespace android {
namespace {

// A phone gets a new package only with a new version. Here it is baked again and again under the same one, so what
// was unpacked from an older package must not count.
void forgetOlderPackage() {
    namespace fs = std::filesystem;
    const fs::path marker = engine::files().filesDirectory() + kClientVersion + ".dat";
    std::error_code ignored;
    if (fs::last_write_time(marker, ignored) < fs::last_write_time(engine::files().packagePath(), ignored))
        fs::remove(marker, ignored);
}

}  // namespace

void connect(const Options& options) {
    for (auto& methods :
         {deviceMethods(options), albumMethods(options), keyboardMethods(), storeMethods(options), infoPageMethods()})
        defineClass(kBridge, methods);
    defineClass(kKakao, kakaoMethods(options));
    loadLibrary();
    callNative(kBridge, "JNI_init");
}

void start(const Options& options) {
    constexpr engine::Size kSurface = engine::kWindowSize * engine::kContentScale;
    forgetOlderPackage();
    connect(options);
    callNative("GameRenderer", "nativeInit", {int(kSurface.width), int(kSurface.height)});
}

void stop() {
    callNative(kBridge, "JNI_saveGameTime");
    callNative(kBridge, "JNI_exit");
}

}  // namespace android
