// Stands where a server would: records what the game asks for, posts and downloads alike, and answers as a test tells
// it to.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/net/Endpoint.h"

class ScriptedServer {
public:
    // A request; a download has no body.
    struct Post {
        std::string path;
        std::string body;      // without the request's identity
        std::string identity;  // its "reqid", if it has one
    };
    struct Answer {
        std::string body;
        int status = 200;
        bool breaksOff = false;  // the connection closes half way through the body
        // Past that many bytes of the body nothing more is sent until the server closes; at 0 not even the status.
        std::optional<std::size_t> stallsAfter;
        // The body goes out a byte at a time, with this pause before each.
        std::chrono::milliseconds trickle{0};
        std::string contentType = "application/x-msgpack";
    };
    // Called on the server's thread with the number of requests before this one.
    using Script = std::function<Answer(int earlierPosts)>;

    // Makes itself the game's server: appConfig().gameServerUrl.
    explicit ScriptedServer(Script script);
    // Answers everything with an empty map.
    ScriptedServer();
    ~ScriptedServer();

    // Once the transport has nothing more to do. Moves the clock on through its pauses.
    std::vector<Post> posts();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

// Waits for the transport to finish all that is queued, and returns the game seconds that this took.
int drainTransport();
std::string msgpackOf(const std::string& json);
// Hands the game a reply, written as JSON, as if it had just arrived.
void receive(const std::string& json, RequestId request = 1);
// The records that the last request of the older protocol keeps at home rather than sends, as "key=value key=value".
std::string olderRecordsText();

// Short enough for a test, long enough that a loaded machine does not take a slow answer for a stall.
inline constexpr std::chrono::milliseconds kShortStall{300};
// How late a stall may end, on a loaded machine under the sanitizers.
inline constexpr std::chrono::milliseconds kLateness{200};
inline const ScriptedServer::Answer kSilence{.stallsAfter = 0};

// A port on which a connection is never answered: its queue is full, and nobody takes from it.
class UnansweredPort {
public:
    UnansweredPort();
    UnansweredPort(const UnansweredPort&) = delete;
    UnansweredPort& operator=(const UnansweredPort&) = delete;
    ~UnansweredPort();
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/event.php"; }

private:
    std::vector<int> m_sockets;
    int m_port = 0;
};

// The ways in which a transfer stalls, for a table of cases.
struct Stall {
    const char* name;
    std::optional<ScriptedServer::Answer> answer;  // none: the connection is never made
};
void PrintTo(const Stall& stall, std::ostream* out);
extern const Stall kStalls[3];

// The server that a stall needs, and the address that meets it there.
class StalledServer {
public:
    explicit StalledServer(const Stall& stall);
    std::string url() const;
    // What arrived of the body before the stall.
    std::string bodyBeforeTheStall() const;

private:
    const Stall& m_stall;
    std::optional<UnansweredPort> m_unanswered;
    std::optional<ScriptedServer> m_server;
};
