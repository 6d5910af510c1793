/*
 * Exercises the bridge between the C++ game and its Java side in both directions. One test starts
 * a real Java VM as a child process and judges the library by the output; the others run inside
 * the app fixture, where the desktop's own Java classes answer. Those classes write a "Java: name"
 * line to the log for the calls checked here, which is how a test sees that a C++ method reached
 * its Java counterpart. Keyboard and web page results come back over later frames, so those tests
 * run frames before they look.
 */
#include "game/app/jni/JNIVspMgr.h"
#include "game/app/jni/PGZamPluginAndroid.h"
#include "game/app/kakao/QmKakaoMain.h"
#include "game/app/platform/zamSaveData.h"
#include "game/core/Text.h"
#include "game/data/player/QmSocialUserData.h"
#include "tests/app/AppTest.h"

#include <dlfcn.h>

using testing::HasSubstr;
using testing::Not;

namespace {

using BridgeTest = AppTest;

// Removes the word and divides the lost length by the word's: "ab-ab" shrinks from 5 to 1, and 4 /
// 2 gives 2. The word must not be empty.
int occurrences(const std::string& text, const std::string& word) {
    return static_cast<int>((text.size() - replaceAll(text, word, "").size()) / word.size());
}

// A library built with the address sanitizer loads only after that sanitizer's own.
std::string sanitizerEnvironment() {
    // Gives a prefix for the shell command, with a space at its end, or nothing when this program
    // runs without the sanitizer. The runtime's file is found through the address of one of its
    // functions. handle_segv=0 leaves segmentation faults to the Java VM, which uses them for its
    // own work.
    Dl_info runtime;
    void* entry = dlsym(RTLD_DEFAULT, "__asan_init");
    if (!entry || !dladdr(entry, &runtime)) return "";
    return format("ASAN_OPTIONS=detect_leaks=0:handle_segv=0 LD_PRELOAD='%s libstdc++.so.6' ", runtime.dli_fname);
}

TEST(Bridge, ARealVmLoadsTheLibraryAndCallsEveryNative) {
    // Changes to the sandbox first, so that the output file lands there. With -Xcheck:jni the VM
    // prints warnings about wrong use of JNI, which the check for "WARNING" below relies on.
    const std::string command =
        format("cd %s && %sjava -Xcheck:jni %stests/app/JNIVspMgr.java %slibpurrloft.so > output 2>&1", sandbox::home(),
               sanitizerEnvironment(), sandbox::sourceDirectory(), sandbox::programDirectory());
    const int status = std::system(command.c_str());
    const std::string output = readFile(sandbox::home() + "output").value_or("");
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, HasSubstr("result Z002 7 closeApplication"));
    EXPECT_THAT(output, Not(HasSubstr("WARNING")));
    // An exact count, so a native that is left out or called twice fails too.
    EXPECT_EQ(occurrences(output, "called JNI_"), 45);
}

TEST_F(BridgeTest, AWrongSignatureOrKindIsAMissingMethod) {
    EXPECT_EQ(java::callStatic<std::string>(JNIVspMgr::kJavaClass, "getClientVersion"), android::kClientVersion);
    // The extra argument changes the signature that is looked up; no method has it, and the call
    // yields an empty string.
    EXPECT_EQ(java::callStatic<std::string>(JNIVspMgr::kJavaClass, "getClientVersion", 1), "");
    EXPECT_TRUE(JNIVspMgr::getInstance()->call<bool>("isWifiConnect"));
    // The method belongs to an instance, so the static lookup misses it and gives false, while the
    // call above through the instance finds it.
    EXPECT_FALSE(java::callStatic<bool>(JNIVspMgr::kJavaClass, "isWifiConnect"));
}

TEST_F(BridgeTest, CallsWithArgumentsFindTheirJavaMethods) {
    ZMPManagerAndroid* manager = platform();
    QmKakaoMain* kakao = QmKakaoMain::sharedQmKakaoMain();
    // The Java name stands beside the C++ call that must reach it; the two differ in places, such
    // as setExitPopupNumber and exitPopupNumJNI.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"openEventUrl", [&] { manager->openEventUrl("page", true); }},
        {"ConcatZipFiles", [&] { manager->ConcatZipFiles("a", "b"); }},
        {"CopyString", [&] { manager->CopyString("a"); }},
        {"exitPopupNumJNI", [&] { manager->setExitPopupNumber(1); }},
        {"AppsflyerTracking", [&] { manager->AppsFlyerTracking(1, 2); }},
        {"AppsflyerSetID", [&] { manager->AppsFlyerSetID("a"); }},
        {"FirebaseTracking", [&] { manager->FirebaseTracking("a", nullptr); }},
        {"linkAdPOPcornLauncher", [&] { manager->linkAdPOPcornLauncher(); }},
        {"kakaoSendAppStorePrice", [&] { manager->sendKakaoPayment(1.5f); }},
        {"kakaoLink", [&] { manager->kakaoLink(1); }},
        {"buyCashItemInGoogleStore", [&] { manager->startBuyCashItem("product", "key"); }},
        {"OpenKeyBoardMyDiary", [&] { manager->velora()->OpenKeyBoardMyDiary(); }},
        {"CPP_KakaoLogOut", [&] { kakao->clearSocialData(); }},
        {"CPP_KakaoSendMessage", [&] { kakao->kakaoSendMessage("1", KakaoMessageType::Item, "hello"); }},
        {"ShowShortCut", [&] { kakao->ShowShortCut("a"); }},
    };
    for (const auto& [method, call] : calls) {
        call();
        // The log keeps growing, so a count of 1 also shows that no earlier call had reached this
        // method. The line end keeps a longer name with the same beginning from matching.
        EXPECT_EQ(occurrences(logText(), format("Java: %s\n", method)), 1) << method;
    }
}

TEST_F(BridgeTest, TheKeyboardHandsBackWhatIsTypedUpToItsLimit) {
    // With no text field open there is nowhere to type, and the text is refused.
    EXPECT_FALSE(android::type("early"));
    platform()->OpenKeyBoardNickName();
    EXPECT_TRUE(android::type("小貓🐱abcdefghij"));
    sandbox::runFrames(2);
    // Thirteen characters were typed: two Chinese ones, the cat and ten letters. The limit of 10
    // counts whole characters, not bytes, so seven letters remain.
    EXPECT_EQ(platform()->GetTextFieldLength(), 10);
    EXPECT_EQ(platform()->getNickName(), "小貓🐱abcdefg");

    // Opening the keyboard again without typing hands back nothing and leaves the nickname alone.
    platform()->OpenKeyBoardNickName();
    sandbox::runFrames(2);
    EXPECT_EQ(QmSocialUserData::sharedQmSocialUserData()->getTempString(), "");
    EXPECT_EQ(platform()->getNickName(), "小貓🐱abcdefg");
}

TEST_F(BridgeTest, ClosingThePortalPageWithoutAKeyEndsTheApp) {
    PGZamPluginAndroid* web = PGZamPluginAndroid::sharedPgZamPlugin();
    EXPECT_TRUE(web->addWebView(web_step::kKeyRemoved));
    // The same step is turned down while its page is open, but another step is accepted.
    EXPECT_FALSE(web->addWebView(web_step::kKeyRemoved));
    EXPECT_TRUE(web->addWebView(web_step::kRecommendedFriends));
    sandbox::runFrames(2);
    EXPECT_FALSE(director().hasEnded());

    EXPECT_TRUE(web->removeWebView());
    sandbox::runFrames(2);
    EXPECT_TRUE(director().hasEnded());
}

}  // namespace
