// The device, and the services outside it. Trackers, web pages, movies and offerwalls are only logged.
#include "desktop/android/JavaClasses.h"
#include "engine/Files.h"
#include "engine/Log.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>

namespace android {
namespace {

constexpr int kImeiDigits = 15;

// Answers true without opening anything. Only the first argument is read, so the flag that
// openEventUrl also receives is ignored.
Value logAddress(const Arguments& arguments) {
    engine::logLine("Java: would open %s", arguments.text(0));
    return true;
}

Value copyToClipboard(const Arguments& arguments) {
    // SDL's clipboard belongs to its video subsystem; in a run without video the text is dropped.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(arguments.text(0).c_str());
    return {};
}

// Queued, because the library is still inside its own call to closeApplication here; JNI_exit then
// enters it from the scheduler, not from within that call.
void closeApplication() { queueNative(kBridge, "JNI_exit"); }

}  // namespace

// Draws from '1' to '9', both included, so no zero ever occurs and the number keeps its length
// even when read as an integer.
std::string randomDigits(int count) {
    std::random_device entropy;
    std::string digits;
    while (std::ssize(digits) < count) digits += char(std::uniform_int_distribution<int>('1', '9')(entropy));
    return digits;
}

// What is kept here logs in or names the device, so only its owner may read it; and never through a link, which
// would lend the device another's identity.
std::string lastingDigits(const Options& options, const std::string& name, int count) {
    const std::string path = options.home + "/device/" + name;
    if (const int kept = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC); kept >= 0) {
        ::fchmod(kept, S_IRUSR | S_IWUSR);
        // At most `count` bytes are read: a longer file is cut to that length, and a shorter one
        // gives just what it holds.
        std::string digits(count, '\0');
        const ssize_t length = ::read(kept, digits.data(), digits.size());
        ::close(kept);
        // An empty file or a failed read falls through to fresh digits, as does a file that cannot
        // be opened.
        if (length > 0) return digits.substr(0, static_cast<std::size_t>(length));
    }
    const std::string digits = randomDigits(count);
    engine::writeFile(path, digits, engine::FileAccess::OwnerOnly);
    return digits;
}

std::vector<Method> deviceMethods(const Options& options) {
    // Fetched once, while the table is built, so getIMEI and getDeviceID answer with the same
    // digits for the whole run.
    const std::string imei = lastingDigits(options, "imei", kImeiDigits);
    // An entry without a body is only logged; its empty Value reaches the library as false or, for
    // getKakaoPartyId, as a null string.
    std::vector<Method> methods = {
        {"getIMEI", kReturnsText, gives(imei)},
        {"getDeviceID", kReturnsText, gives("desktop-" + imei)},
        {"getAndroidVersion", kReturnsText, gives("9")},
        {"getModel", kReturnsText, gives("Desktop")},
        {"getClientVersion", kReturnsText, gives(kClientVersion)},
        {"getKakaoPartyId", kReturnsText},
        {"getPicUrl", kReturnsText, gives(albumFolder(options))},
        {"closeApplication", "()Z", does(closeApplication)},
        {"openUrl", kTakesText, logAddress},
        {"openEventUrl", "(Ljava/lang/String;Z)Z", logAddress},
        {"showPopupMovieJNI", kTakesText, logAddress},
        {"CopyString", "(Ljava/lang/String;)V", copyToClipboard},
        {"ConcatZipFiles", "(Ljava/lang/String;Ljava/lang/String;)Z"},
        {"FacebookTracking", "(II)V"},
        {"AppsflyerTracking", "(II)V"},
        {"eeafSendConversion", "(II)V"},
        {"AppsflyerSetID", "(Ljava/lang/String;)V"},
        {"FirebaseTracking", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"exitPopupNumJNI", "(I)V"},
        {"AdbCheckStep", "(I)V"},
    };
    for (const char* name : {"showAgreeMent", "HideAgreeMent", "stopPopupMovieJNI", "refreshMediaStorage",
                             "tnkRewardReplayJNI", "linkTnk", "eeafAdInit", "eeafWithdrawal", "PartyTrackSendEvent"})
        methods.push_back({name, "()Z"});
    for (const char* name : {"TnkAction", "TnkBuyCompleted", "refreshMediaDB", "linkAdPOPcornLauncher",
                             "PartyTrackSetSocialID", "SetSmartUserID"})
        methods.push_back({name, kTakesText});

    const std::vector<Method> ofBridgeObject = {
        {"initVsp", "()Z", gives(true)},
        {"isWifiConnect", "()Z", gives(true)},
        {"getStoreVersion", kReturnsText, gives(kClientVersion)},
        {"closeApplication", "()Z", does(closeApplication)},
        {"SendAlertMessage", "()Z"},
        {"sendMessage", "(I)Z"},
        {"kakaoLink", "(I)Z"},
        {"kakaoSendAppStorePrice", kTakesText},
        {"openPhonegap", "(I)Z"},
        {"closePhonegap", "()Z"},
    };
    // findMethod compares the kind too, so these need isStatic false. It also lets
    // closeApplication stand in both lists under one name and signature.
    for (const Method& method : ofBridgeObject) methods.push_back({method.name, method.signature, method.body, false});
    return methods;
}

}  // namespace android
