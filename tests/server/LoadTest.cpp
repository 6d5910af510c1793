#include <gtest/gtest.h>
#include <httplib.h>
#include <malloc.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <latch>
#include <thread>

#include "game/net/Reply.h"
#include "server/Server.h"
#include "server/core/GuessBudget.h"
#include "server/core/Refusal.h"
#include "server/features/Features.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Sockets.h"

// Clang tells of the address sanitizer only through __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PURRLOFT_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(PURRLOFT_ASAN)
#define PURRLOFT_ASAN 1
#include <sanitizer/allocator_interface.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::seconds;

// What the process has allocated and not yet freed, whatever the allocator keeps aside.
std::int64_t heldBytes() {
#if defined(PURRLOFT_ASAN)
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
        client.set_tcp_nodelay(true);
        client.set_read_timeout(kAnswerPatience);
        return client;
    }

    // How long every player may wait for an answer, however many ask at once.
    static constexpr std::chrono::seconds kAnswerPatience{10};

    static inline const std::string kUnfinishedRequest =
        "POST /user.php HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\nreq={";

    int connectAndSend(const std::string& bytes) const {
        const int socket = sandbox::connectAndSend(m_server.port(), bytes);
        EXPECT_GE(socket, 0);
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

    // A new player's first request after the log-in, with its session key.
    std::string signUp(httplib::Client& client, const std::string& id) const {
        post(client, R"({"mode":"addaccount","data":[")" + id + R"(",")" + id + R"(",0,null]})");
        const ReplyValue login = post(client, R"({"mode":"init","data":[")" + id + R"(",""]})").value();
        return R"({"mode":"giftlist","data":[)" + login["data"]["user"][0].toText() + R"(],"sesskey":")" +
               login["data"]["sesskey"].toText() + "\"}";
    }

    // How long each of that many requests took, each on a connection of its own, as a new player's would be.
    std::vector<double> waits(const std::string& request, int count) const {
        std::vector<double> seconds;
        for (int number = 0; number < count; ++number) {
            httplib::Client player = client();
            const Clock::time_point start = Clock::now();
            const auto reply = post(player, request);
            seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            EXPECT_TRUE(reply && (*reply)["retCode"].asInt() == 0) << number;
        }
        std::ranges::sort(seconds);
        return seconds;
    }

    // An echo of that many bytes or a little less, as a list of small objects: the dearest kind to parse and keep.
    static std::string echoOf(std::size_t bytes) {
        constexpr std::string_view kObject = R"({"a":1},)";
        std::string echo = "[";
        while (echo.size() + kObject.size() < bytes) echo += kObject;
        echo.back() = ']';
        return echo;
    }

    server::Server m_server{{.home = sandbox::home() + "server", .content = sandbox::contentDirectory(), .seed = 1}};
};

std::vector<std::string> someModes(std::size_t count) {
    std::vector<std::string> names;
    for (const server::Feature& feature : server::features()) {
        for (const server::Mode& mode : feature.modes) {
            if (names.size() < count) names.push_back(mode.name);
        }
    }
    return names;
}

TEST_F(Load, HugeUnknownModesLeaveTheMemoryLevel) {
    constexpr int kRequests = 1000;
    constexpr std::size_t kModeBytes = 1'000'000;
    constexpr std::int64_t kGrowthAllowed = 2 << 20;
    std::signal(SIGPIPE, SIG_IGN);
    httplib::Client huge = client();
    const std::string request = R"({"mode":")" + std::string(kModeBytes, 'm') + R"("})";
    // By the transport as too long, or by the game service as unknown.
    const auto isRefused = [&] {
        const auto response = huge.Post("/user.php", "req=" + request, "application/x-www-form-urlencoded");
        if (response && response->status == 413) return true;
        const auto reply = response ? ReplyValue::decode(response->body) : std::nullopt;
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

// A quest names its line by a number, and a player can name any number: each one that no table has is refused, and
// leaves nothing behind.
TEST_F(Load, QuestLinesThatNoTableHasLeaveTheMemoryLevel) {
    constexpr int kRequests = 2000;
    constexpr int kExtraSlot = 4, kFirstLine = 100'000;  // the lines of the content are numbered far lower
    constexpr std::int64_t kGrowthAllowed = 64 << 10;
    httplib::Client stranger = client();
    // A request of the player's, with its user id and session key.
    Json::Value request = server::parseJson(signUp(stranger, "stranger"));
    request["mode"] = "qupdate";
    const auto askForLine = [&](int line) {
        Json::Value asking = request;
        asking["data"].append(server::list(kExtraSlot, line, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0));
        const auto reply = post(stranger, server::writeJson(asking));
        return reply ? (*reply)["retCode"].asInt() : -1;
    };
    ASSERT_EQ(askForLine(kFirstLine), static_cast<int>(server::RetCode::NotFound));
    const std::int64_t before = heldBytes();
    const Clock::time_point start = Clock::now();
    for (int line = kFirstLine + 1; line <= kFirstLine + kRequests; ++line)
        ASSERT_EQ(askForLine(line), static_cast<int>(server::RetCode::NotFound)) << line;
    const std::chrono::duration<double> took = Clock::now() - start;
    const std::int64_t growth = heldBytes() - before;
    std::cout << kRequests << " quest lines that no table has took " << took.count() << " s and left " << growth
              << " more bytes held\n";
    EXPECT_LT(growth, kGrowthAllowed);
}

// The content server notes what it is asked for; a stranger may ask for paths as long as a request's header.
TEST_F(Load, LongContentPathsLeaveTheMemoryLevel) {
    constexpr int kRequests = 2000;
    constexpr std::size_t kPathBytes = 8000;
    constexpr std::int64_t kGrowthAllowed = 2 << 20;
    httplib::Client stranger = client();
    const auto isMissing = [&](int number) {
        const auto response = stranger.Get("/content/" + std::to_string(number) + std::string(kPathBytes, 'p'));
        return response && response->status == 404;
    };
    ASSERT_TRUE(isMissing(0));
    const std::int64_t before = heldBytes();
    for (int number = 1; number <= kRequests; ++number) ASSERT_TRUE(isMissing(number)) << number;
    const std::int64_t growth = heldBytes() - before;
    std::cout << kRequests << " long content paths left " << growth << " more bytes held\n";
    EXPECT_LT(growth, kGrowthAllowed);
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

// The transport tells the game service where each request comes from.
TEST_F(Load, LoginGuessesOverTheNetworkAreSlowed) {
    constexpr int kSlack = 50;  // the budget refills as the guesses go
    httplib::Client guesser = client();
    int refusedAt = 0;
    for (int guess = 0; guess < server::GuessBudget::kBurst + kSlack && refusedAt == 0; ++guess) {
        const ReplyValue reply =
            post(guesser, R"({"mode":"init","data":["guess-)" + std::to_string(guess) + R"(",""]})").value();
        if (reply["retCode"].asInt() == static_cast<int>(server::RetCode::TooManyGuesses)) refusedAt = guess;
    }
    EXPECT_GE(refusedAt, server::GuessBudget::kBurst);
}

// Requests within the size that the server takes, each echoing a long list, to modes that it knows, with no account.
TEST_F(Load, LongEchoesToKnownModesLeaveTheMemoryLevel) {
    constexpr std::size_t kModes = 40;
    constexpr std::int64_t kGrowthAllowed = 4 << 20;
    const std::string echo = echoOf(server::kLongestRequest - 1000);
    httplib::Client stranger = client();
    const auto ask = [&](const std::string& mode) {
        return post(stranger, R"({"mode":")" + mode + R"(","rdata":")" + mode + R"(","rdata2":)" + echo + "}");
    };
    ASSERT_TRUE(ask("giftlist"));
    const std::int64_t before = heldBytes();
    for (const std::string& mode : someModes(kModes)) {
        const auto reply = ask(mode);
        ASSERT_TRUE(reply) << mode;
        EXPECT_EQ((*reply)["rdata2"].size(), std::ranges::count(echo, '{')) << mode;
    }
    const std::int64_t growth = heldBytes() - before;
    std::cout << kModes << " modes echoing " << echo.size() << " bytes left " << growth << " more bytes held\n";
    EXPECT_LT(growth, kGrowthAllowed);
}

// Strangers send long requests without end; a player is answered as soon as if they did not.
TEST_F(Load, LongRequestsHoldUpNoPlayer) {
    constexpr int kStrangers = 20, kRequests = 20;
    httplib::Client signUps = client();
    const std::string request = signUp(signUps, "player");
    const double alone = waits(request, kRequests)[kRequests / 2];

    const std::string echo = echoOf(server::kLongestRequest - 1000);
    std::atomic<bool> isDone = false;
    std::vector<std::jthread> strangers;
    for (int number = 0; number < kStrangers; ++number) {
        strangers.emplace_back([&] {
            httplib::Client stranger = client();
            while (!isDone) post(stranger, R"({"mode":"giftlist","data":[1],"rdata2":)" + echo + "}");
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::vector<double> busy = waits(request, kRequests);
    isDone = true;
    std::cout << "a player's median wait: " << alone << " s alone, " << busy[kRequests / 2] << " s beside "
              << kStrangers << " strangers' long requests\n";
    EXPECT_LT(busy[kRequests / 2], alone + 0.05);
}

struct Crowd {
    const char* name;
    int idle;      // connections that say nothing
    int dripping;  // connections that send a request a byte a second
};

void PrintTo(const Crowd& crowd, std::ostream* out) { *out << crowd.name; }

class LoadUnderACrowd : public Load, public testing::WithParamInterface<Crowd> {};

TEST_P(LoadUnderACrowd, PlayersAreAnsweredAtOnce) {
    constexpr int kRequests = 10;
    constexpr double kPatience = 0.5;
    const Crowd& crowd = GetParam();
    httplib::Client signUps = client();
    const std::string request = signUp(signUps, "player");

    std::vector<int> idle;
    for (int count = 0; count < crowd.idle; ++count) idle.push_back(connectAndSend(""));
    const sandbox::Drippers drippers(m_server.port(), crowd.dripping, kUnfinishedRequest);
    // Long enough for each dripper to have sent a few bytes.
    std::this_thread::sleep_for(std::chrono::milliseconds(crowd.dripping ? 1500 : 100));
    const std::vector<double> seconds = waits(request, kRequests);
    std::cout << crowd.name << ": a player waits " << seconds[kRequests / 2] << " s at the median, " << seconds.back()
              << " s at most\n";
    EXPECT_LT(seconds.back(), kPatience);
    sandbox::closeAll(idle);
}

INSTANTIATE_TEST_SUITE_P(Crowds, LoadUnderACrowd,
                         testing::Values(Crowd{"ThousandIdle", 1000, 0}, Crowd{"ThreeThousandIdle", 3000, 0},
                                         Crowd{"MoreThanItTakes", 8100, 0}, Crowd{"Drippers", 0, 256}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
