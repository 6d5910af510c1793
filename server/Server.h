// The local game, content and platform server, listening on loopback for as long as the object lives.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

// The longest request body taken; a longer one is refused unread. The game's longest, a full layout, is well within.
inline constexpr std::size_t kLongestRequest = 256 << 10;

class ContentFaults;
class PlatformService;

struct Options {
    std::filesystem::path home;     // holds the database
    std::filesystem::path content;  // the baked content: package.zip and public/
    int port = 0;                   // 0 takes any free port
    // Called from the server's threads.
    std::function<std::time_t()> clock = [] { return std::time(nullptr); };
    // Seeds prizes and other chances; never session keys or guest ids.
    std::optional<unsigned> seed;
    // Whether lastReplies() has anything to tell.
    bool keepsReplies = false;
};

struct Balances {
    std::int64_t gold = 0;
    std::int64_t gems = 0;
    std::int64_t hearts = 0;
    int level = 0;
    std::int64_t exp = 0;
};

class Server {
public:
    // Throws std::runtime_error when the database cannot be opened or the port is taken.
    explicit Server(Options options);
    ~Server();

    int port() const;
    // The game server's base URL, and the content server's.
    std::string url() const;
    std::string contentUrl() const { return url() + "/content"; }

    // What follows is for scripts and tests. "The player" is whoever logged in last.

    // Stops listening for good.
    void stop();
    // Nothing while nobody has an account.
    std::optional<Balances> balances() const;
    // False while nobody has an account. The game learns of the change at its next login or synchronisation.
    bool setBalances(const Balances& balances);
    // Likewise: the player stands at that quest (2 or later) of a story slot, with those before it done.
    bool setStoryQuest(int slot, int number);
    // Likewise: sets one of the player's named values, such as "event_notice".
    bool setPlayerValue(const std::string& name, std::int64_t value);
    // The next request of this mode changes nothing and is answered with `retCode`.
    void failNext(const std::string& mode, int retCode = 1);
    // The next request of this mode is carried out, but its reply is empty.
    void dropNext(const std::string& mode);
    // The next request of this mode is carried out, but its connection breaks before any reply, as when a
    // network fails. The game then asks again.
    void cutNext(const std::string& mode);
    // Every mode asked for since the server started, in order. A name longer than any mode's is left out.
    std::vector<std::string> modesReceived() const;
    // As JSON, the latest successful reply of each mode, where it was no longer than the game can receive; nothing
    // unless the options asked for them.
    std::vector<std::string> lastReplies() const;
    ContentFaults& content();
    PlatformService& platform();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace server
