/*
 * Follows the platform login from the stored main key to the title's state. Some tests hand a
 * server reply straight to zamSsl::executeMsg, others let afterJoinPrc ask the server, and the
 * outcome is read from zamSaveData, the platform's login step and the title. The signature is held
 * against the openssl command line, so that tool has to be installed where the tests run.
 */
#include "game/app/kakao/QmKakaoMain.h"
#include "game/app/platform/zamSaveData.h"
#include "game/app/platform/zamSsl.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/friends/cFriendManager.h"
#include "server/core/PlatformService.h"
#include "tests/app/AppTest.h"

using testing::HasSubstr;
using testing::Not;
using ZMP::zamSsl;

namespace {

constexpr const char* kKey = "0123456789abcdefFEDCBA9876543210";

// The shell reports the status of a pipeline's last command, so a failure earlier in the pipe
// shows in the text returned and not in the status.
std::string outputOf(const std::string& command) {
    const std::string path = sandbox::home() + "output";
    EXPECT_EQ(std::system(("(" + command + ") > " + path).c_str()), 0) << command;
    return readFile(path).value_or("");
}

class PlatformTest : public AppTest {
protected:
    PlatformTest() : AppTest(android::Login::Portal) {}

    static zamSaveData* store() { return zamSaveData::sharedZamSaveData(); }
    // Feeds the reply to the handler directly, so its effects can be checked on the next line
    // without running frames.
    static void receive(const std::string& reply) { zamSsl::executeMsg({0, reply, nullptr}); }
};

TEST_F(PlatformTest, TheSignatureAgreesWithOpenssl) {
    store()->saveMainKey(kKey);
    ASSERT_TRUE(store()->checkKey());
    // The device id is the MD5 of the platform's id in upper-case hexadecimal; head drops the file
    // name that openssl prints after the 32 digits.
    EXPECT_EQ(store()->getDeviceId(),
              outputOf("printf %s " + platform()->getDeviceID() + " | openssl md5 -r | head -c 32 | tr a-f A-F"));

    // The empty and the 32-character key leave the text a whole number of 16-byte blocks, while
    // the short one forces padding.
    for (const std::string& next : {std::string(), std::string("short"), std::string(32, 'n')}) {
        store()->setNextKey(next);
        std::string plain = next + store()->getDeviceId();
        // Rounds up to whole blocks and fills with zero bytes: "short" and the 32-digit id make 37
        // bytes, padded to 48, while 64 stay 64. The command below therefore runs with -nopad.
        plain.resize((plain.size() + 15) / 16 * 16);
        writeFile(sandbox::home() + "plain", plain);
        // The -K digits spell the first 16 characters of kKey, the part the cipher uses. Base64
        // breaks lines after 72 characters and ends with a line feed, hence the one added here; 64
        // bytes encode to 88 characters, so the longest signature has a break inside it too.
        EXPECT_EQ(store()->getSignature() + "\n",
                  outputOf("openssl enc -aes-128-ecb -nopad -K 30313233343536373839616263646566 -in " +
                           sandbox::home() + "plain | base64 -w 72"));
        EXPECT_EQ(zamSsl::getUnEscapeChar(store()->getSignatureEscape()), store()->getSignature());
    }
}

TEST_F(PlatformTest, ANewKeyReplacesARevokedOne) {
    store()->saveMainKey(kKey);
    receive(R"({"code":7,"mode":"cchklogin","data":["ab",123,4]})");
    // Code 7 drops the stored key, and the "ab" that came with it is not taken as the temporary
    // key.
    EXPECT_FALSE(store()->checkKey());
    EXPECT_EQ(store()->getTempKey(), "");
    EXPECT_EQ(title()->uiState(), eMENU_POPUP_AUTH_ERROR);

    store()->saveMainKey("another");
    EXPECT_EQ(store()->getMainKey(), "another");
}

TEST_F(PlatformTest, ANetworkFailureKeepsTheKey) {
    store()->saveMainKey(kKey);
    // Normally nothing listens on port 1 of the local machine, so the connection is refused at
    // once.
    appConfig().platformServerUrl = "http://127.0.0.1:1";
    platform()->afterJoinPrc();
    EXPECT_TRUE(runUntil([] { return title()->uiState() == eMENU_POPUP_NETWORK_ERROR; }));
    // Unlike a refusal by the server, a failed connection says nothing about the key, so the
    // player keeps it.
    EXPECT_TRUE(store()->checkKey());
}

TEST_F(PlatformTest, AnOldKeyFileMovesToProtectedStorage) {
    // The old file holds the key with each byte XORed with 0x5a.
    writeFile(local(".gameData"), std::string{'k' ^ 0x5a, 'e' ^ 0x5a, 'y' ^ 0x5a});
    EXPECT_TRUE(store()->checkKey());
    EXPECT_EQ(store()->getMainKey(), "key");
    EXPECT_FALSE(readFile(local(".gameData")));
}

TEST_F(PlatformTest, TheServiceStateChoosesWhatTheTitleShows) {
    store()->saveMainKey(kKey);
    const std::pair<int, eMENU_UI> cases[] = {{1, eMENU_UI_IDLE},
                                              {2, eMENU_POPUP_NEW_CLIENT_VERSION},
                                              {3, eMENU_UI_IDLE},
                                              {4, eMENU_POPUP_SERVER_INSPECTION},
                                              {7, eMENU_POPUP_AUTH_ERROR},
                                              {8, eMENU_POPUP_SERVER_INSPECTION},
                                              {10, eMENU_POPUP_SERVER_INSPECTION}};
    for (const auto& [state, shown] : cases) {
        // Going back to idle keeps the popup of one case from passing for the result of the next;
        // states 1 and 3 expect that nothing replaces idle.
        title()->ShowUI(eMENU_UI_IDLE);
        m_server.platform().setLaunchingState(state);
        platform()->afterJoinPrc();
        sandbox::runFrames(3);
        EXPECT_EQ(title()->uiState(), shown) << state;
    }
    EXPECT_EQ(ZamGameData::sharedData()->m_launchingServerInfo, "Purrloft");
}

TEST_F(PlatformTest, LoginProfileAndFriendsMoveTheLoginOn) {
    receive(R"({"code":0,"mode":"cchkloginx","data":["a\/b",123,4]})");
    EXPECT_EQ(store()->getTempKey(), "a/b");
    EXPECT_EQ(store()->getMemberValue(), 4);
    EXPECT_EQ(platform()->getLoginStep(), eLOGIN_STEP_PORTAL);

    // The nickname mixes escapes with lower-case and upper-case digits and ends in a bracket,
    // which must not be read as the end of the data array. The picture's address stands after that
    // array.
    receive(R"({"code":0,"mode":"cprofile","data":["k2","\u0041\u00e9\uAC00]","http:\/\/h\/me.jpg","",""]})");
    EXPECT_EQ(platform()->getNickName(), "Aé가]");
    EXPECT_STREQ(platform()->getPicPath(), "http://h/me.jpg");
    EXPECT_EQ(platform()->getLoginStep(), eLOGIN_STEP_PROFILE);

    // The first member number is above 4294967295, so it does not fit 32 bits. The "33" stands
    // outside the data array and must not become a friend.
    receive(R"({"code":0,"mode":"cfriends","data":["k3",[["5000000001","a",""],["22","b","p"]]],"33","c",""})");
    EXPECT_EQ(store()->getTempKey(), "k3");
    EXPECT_THAT(cFriendManager::GetInstance()->GetMemberNoList(),
                testing::AllOf(HasSubstr("5000000001"), HasSubstr("22"), Not(HasSubstr("33"))));
    EXPECT_EQ(platform()->getLoginStep(), eLOGIN_STEP_RELATIONS);
}

TEST_F(PlatformTest, NoKeyOrTokenReachesTheSettingsOrTheLog) {
    title()->ShowUI(eMENU_KAKAO_LOGIN_START);
    // The whole login has to finish first, so that the key and both tokens exist and have had
    // their chance to be written.
    ASSERT_TRUE(runUntil([] { return title()->uiState() == eMENU_UI_PATCH_DONE; }));
    const QmKakaoMain* kakao = QmKakaoMain::sharedQmKakaoMain();
    const std::string written = logText() + readFile(sandbox::home() + "settings.xml").value();
    EXPECT_NE(kakao->GetkakaoAccessToken(), kakao->GetkakaoRefreshToken());
    // An empty secret would be found at position 0 and fail the test, so a missing token cannot
    // pass unnoticed.
    for (const std::string& secret :
         {store()->getMainKey().value(), kakao->GetkakaoAccessToken(), kakao->GetkakaoRefreshToken()})
        EXPECT_EQ(written.find(secret), std::string::npos);
}

}  // namespace
