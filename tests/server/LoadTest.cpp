#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <malloc.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <latch>
#include <thread>

#include "game/net/Reply.h"
#include "server/Server.h"
#include "server/core/Refusal.h"
#include "tests/support/Sandbox.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/allocator_interface.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::seconds;

// What the process has allocated and not yet freed, whatever the allocator keeps aside.
std::int64_t heldBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
#endif
}

class Load : public testing::Test {
protected:
    static std::optional<ReplyValue> post(httplib::Client& client, const std::string& json) {
        const auto response = client.Post("/user.php", "req=" + json, "application/x-www-form-urlencoded");
        return response && response->status == 200 ? ReplyValue::decode(response->body) : std::nullopt;
    }
    httplib::Client client() const {
        httplib::Client client(m_server.url());
        // As the game's transport does. It also waits longer than httplib's five seconds for a reply; under a loaded
        // machine a queued player can take that long, and the tests judge the time themselves.
        client.set_keep_alive(true);
        client.set_read_timeout(kAnswerPatience);
        return client;
    }

    // How long every player may wait for an answer, however many ask at once.
    static constexpr std::chrono::seconds kAnswerPatience{10};

    static inline const std::string kUnfinishedRequest =
        "POST /user.php HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\nreq={";

    // A raw connection, which says no more after these bytes.
    int connectAndSend(const std::string& bytes) const {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(m_server.port()))};
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
        return socket;
    }

    // Whether the server closes the connection within that time.
    static bool isClosedWithin(int socket, Clock::duration patience) {
        for (const auto end = Clock::now() + patience; Clock::now() < end;) {
            pollfd waiting{.fd = socket, .events = POLLIN};
            if (::poll(&waiting, 1, 50) <= 0) continue;
            char bytes[512];
            if (::recv(socket, bytes, sizeof bytes, 0) <= 0) return true;
        }
        return false;
    }

    server::Server m_server{{.home = sandbox::home() + "server", .content = sandbox::contentDirectory(), .seed = 1}};
};

TEST_F(Load, HugeUnknownModesLeaveTheMemoryLevel) {
    constexpr int kRequests = 1000;
    constexpr std::size_t kModeBytes = 1'000'000;
    constexpr std::int64_t kGrowthAllowed = 2 << 20;
    httplib::Client huge = client();
    const std::string request = R"({"mode":")" + std::string(kModeBytes, 'm') + R"("})";
    const auto isRefused = [&] {
        const auto reply = post(huge, request);
        return reply && (*reply)["retCode"].asInt() == static_cast<int>(server::RetCode::UnknownMode);
    };
    ASSERT_TRUE(isRefused());
    const std::int64_t before = heldBytes();
    for (int count = 0; count < kRequests; ++count) ASSERT_TRUE(isRefused()) << count;
    const std::int64_t growth = heldBytes() - before;
    std::cout << kRequests << " huge unknown modes left " << growth << " more bytes held\n";
    EXPECT_LT(growth, kGrowthAllowed);

    httplib::Client game = client();
    ASSERT_TRUE(post(game, R"({"mode":"getguestid","data":["device"]})"));
    EXPECT_EQ(m_server.modesReceived(), std::vector<std::string>{"getguestid"});
}

// Twenty clients fall silent in the middle of a request, and then three hundred players ask at once, each keeping
// its connection open afterwards as the game does.
TEST_F(Load, ThreeHundredPlayersAreAnsweredAtOnceWhileSlowClientsHoldTheirConnections) {
    constexpr int kPlayers = 300, kSilentClients = 20;
    std::vector<std::string> requests;
    httplib::Client signUps = client();
    for (int number = 0; number < kPlayers; ++number) {
        const std::string id = "player-" + std::to_string(number);
        post(signUps, R"({"mode":"addaccount","data":[")" + id + R"(",")" + id + R"(",0,null]})");
        const ReplyValue login = post(signUps, R"({"mode":"init","data":[")" + id + R"(",""]})").value();
        requests.push_back(R"({"mode":"giftlist","data":[)" + login["data"]["user"][0].toText() + R"(],"sesskey":")" +
                           login["data"]["sesskey"].toText() + "\"}");
    }

    std::vector<int> silent;
    for (int count = 0; count < kSilentClients; ++count) silent.push_back(connectAndSend(kUnfinishedRequest));
    std::latch allAnswered(kPlayers);
    std::vector<Clock::duration> times(kPlayers);
    std::vector<char> isAnswered(kPlayers);
    const Clock::time_point start = Clock::now();
    {
        std::vector<std::jthread> players;
        for (int number = 0; number < kPlayers; ++number) {
            players.emplace_back([&, number] {
                httplib::Client player = client();
                const auto reply = post(player, requests[number]);
                isAnswered[number] = reply && (*reply)["retCode"].asInt() == 0;
                times[number] = Clock::now() - start;
                allAnswered.arrive_and_wait();
            });
        }
    }
    const std::chrono::duration<double> took = std::ranges::max(times);
    std::cout << kPlayers << " players answered at once in " << took.count() << " s\n";
    EXPECT_EQ(std::ranges::count(isAnswered, 1), kPlayers);
    EXPECT_LT(took, kAnswerPatience);
    for (const int socket : silent) ::close(socket);
}

// The game sends a request whole and at once, and asks again soon or not at all.
TEST_F(Load, AStalledRequestAndAnIdleConnectionAreClosedSoon) {
    constexpr auto kPatience = seconds(4);
    const std::string body = R"(req={"mode":"getguestid","data":["device"]})";
    const std::string whole =
        "POST /user.php HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    for (const std::string& sent : {kUnfinishedRequest, whole}) {
        const int socket = connectAndSend(sent);
        EXPECT_TRUE(isClosedWithin(socket, kPatience)) << sent;
        ::close(socket);
    }
}

}  // namespace
