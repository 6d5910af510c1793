#include "game/app/Http.h"
#include "game/core/AppConfig.h"
#include "tests/support/ScriptedServer.h"

#include <gtest/gtest.h>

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
