#include "game/app/Http.h"
#include "game/core/AppConfig.h"
#include "tests/support/ScriptedServer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// More than any body here.
constexpr std::size_t kMostBytes = 1024 * 1024;

class HttpStall : public testing::TestWithParam<Stall> {};

// A dead server is given up on at the stall limit, whether it never took the connection or fell silent later.
TEST_P(HttpStall, IsGivenUpOnAtTheStallLimit) {
    http::setStallLimit(kShortStall);
    const StalledServer server(GetParam());
    const auto start = steady_clock::now();
    EXPECT_FALSE(http::get(server.url(), kMostBytes));
    const auto length = steady_clock::now() - start;
    EXPECT_GE(length, kShortStall);
    EXPECT_LT(length, kShortStall + kLateness);
}

// The game's own addresses name a local server on a fixed port, which a developer may be running beside the tests. A
// test never reaches it: the addresses a test starts with refuse at once, and a server there hears nothing of it.
TEST(Http, ATestsGameReachesNoServerOnTheGamesOwnPort) {
    const std::string deployed = AppConfig{}.gameServerUrl;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(deployed.substr(deployed.rfind(':') + 1))));
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ASSERT_GE(server, 0);
    const int on = 1;
    setsockopt(server, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Where another program serves that port already, the answers below show that it was not reached either.
    const bool heard =
        bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(server, 8) == 0;

    http::setStallLimit(kShortStall);
    for (const std::string& url : {appConfig().gameServerUrl + "/user.php", appConfig().contentServerUrl + "/a.png",
                                   appConfig().platformServerUrl + "/login"}) {
        SCOPED_TRACE(url);
        const auto start = steady_clock::now();
        EXPECT_FALSE(http::get(url, kMostBytes));
        EXPECT_LT(steady_clock::now() - start, kShortStall) << "refused at once";
    }
    if (heard) EXPECT_LT(accept(server, nullptr, nullptr), 0) << "the server on the game's own port was reached";
    close(server);
}

INSTANTIATE_TEST_SUITE_P(Stalls, HttpStall, testing::ValuesIn(kStalls),
                         [](const auto& test) { return test.param.name; });

// A patch file on a slow line takes many times the stall limit to arrive, and it still arrives whole.
TEST(Http, ASlowDownloadThatKeepsMovingArrivesWhole) {
    http::setStallLimit(kShortStall);
    const std::string body = "purrloft";
    const milliseconds pause = kShortStall / 3;
    const ScriptedServer server(
        [&](int) { return ScriptedServer::Answer{.body = body, .trickle = pause, .contentType = "application/zip"}; });
    const auto start = steady_clock::now();
    const auto answer = http::get(appConfig().gameServerUrl + "/patch_new/a.zip", kMostBytes);
    EXPECT_GE(steady_clock::now() - start, 2 * kShortStall);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, body);
    EXPECT_EQ(answer->contentType, "application/zip");
}

}  // namespace
