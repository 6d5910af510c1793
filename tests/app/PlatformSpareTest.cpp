/*
 * Checks helpers of the platform layer one by one: text made from bytes, packet numbers, calls
 * over the Java bridge, fetching and writing through zamCurl, and the reset in the options. The
 * PlatformText tests need no running app, while those on PlatformSpare use the AppTest fixture
 * with its server, log and settings.
 */
#include "game/app/options/GameSceneOptionNew.h"
#include "game/app/platform/MobileZamImpl.h"
#include "game/app/platform/zamCurl.h"
#include "tests/app/AppTest.h"

#include <array>

namespace {

using PlatformSpare = AppTest;

TEST(PlatformText, BytesAsHexadecimalDigitsAndBits) {
    std::array<char, 1024> text{};
    const unsigned char two[] = {0x0A, 0xFF};
    ZMP::zamCurl::binToHexaStr(text.data(), two, 2);
    EXPECT_STREQ(text.data(), "0AFF");
    const std::vector<unsigned char> many(512, 0x5C);
    // 511 bytes make 1022 digits, which with the closing zero fit the 1024 characters; 512 bytes
    // would need 1025.
    ZMP::zamCurl::binToHexaStr(text.data(), many.data(), 511);
    EXPECT_EQ(std::string(text.data()).size(), 1022u);
    // The buffer still holds the digits of the call before, so an empty text shows that input too
    // long for it clears the buffer and is not cut short.
    ZMP::zamCurl::binToHexaStr(text.data(), many.data(), 512);
    EXPECT_STREQ(text.data(), "");

    for (const auto& [byte, bits] : {std::pair<unsigned char, const char*>{0xA5, "1010 0101"},
                                     {0, "0000 0000"},
                                     {0x0F, "0000 1111"},
                                     {0x80, "1000 0000"}})
        EXPECT_EQ(ZMP::zamSsl::makeBinaryString(&byte), bits);
}

// The counter outlives each call, so the first expectation holds only if nothing in the process
// has taken a number earlier.
TEST(PlatformText, PacketNumbersRunRoundAfter99997) {
    EXPECT_EQ(ZMP::zamSsl::getPacketCount(), 0);
    EXPECT_EQ(ZMP::zamSsl::getPacketCount(), 1);
    // Two numbers are taken already; calls 3 to 99997 return 2 to 99996, which leaves 99997 for
    // the next line.
    for (int call = 3; call < 99998; ++call) ZMP::zamSsl::getPacketCount();
    EXPECT_EQ(ZMP::zamSsl::getPacketCount(), 99997);
    EXPECT_EQ(ZMP::zamSsl::getPacketCount(), 0);
    EXPECT_EQ(ZMP::zamSsl::getPacketCount(), 1);
}

TEST_F(PlatformSpare, TheBridgeCarriesTheCheckStepAndTheTransportFetchesAndWrites) {
    EXPECT_EQ(platform()->AdbCheckStepJni(7), 1);
    platform()->velora()->AdbCheckStep(3);
    const std::string log = logText(), call = "Java: AdbCheckStep\n";
    // The first and last places differ only if the line was logged at least twice, once for each
    // of the two calls above.
    EXPECT_NE(log.find(call), log.rfind(call));

    const auto info = ZMP::zamCurl::postDataToUrl(m_server.contentUrl() + "/clientinfo.txt");
    ASSERT_TRUE(info.has_value());
    EXPECT_FALSE(info->empty());
    EXPECT_FALSE(ZMP::zamCurl::postDataToUrl(m_server.contentUrl() + "/no-such-file.txt").has_value());

    std::FILE* file = std::fopen((sandbox::home() + "written").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // As with fwrite, the result counts items, not bytes: three items of two bytes give 3.
    EXPECT_EQ(ZMP::zamCurl::write_file("abcdef", 2, 3, file), 3u);
    // Closing flushes the buffered bytes, which the read below depends on.
    std::fclose(file);
    EXPECT_EQ(readFile(sandbox::home() + "written"), "abcdef");
}

TEST_F(PlatformSpare, AResetForgetsEverySettingOfTheDevice) {
    settings().setBool("OPTION_BGM", false);
    settings().setInt("HOME_GAME_STACK", 4);
    make<GameSceneOptionNew>()->onPopupBtnYes();
    EXPECT_FALSE(settings().has("OPTION_BGM"));
    EXPECT_FALSE(settings().has("HOME_GAME_STACK"));
    // The default comes back, not the false stored above, so the entry is really gone.
    EXPECT_TRUE(settings().getBool("OPTION_BGM", true));
}

}  // namespace
