// Stands where the game server would: records what the transport posts, and answers as a test tells it to.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/net/Endpoint.h"

class ScriptedServer {
public:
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
    };
    // Called on the server's thread with the number of posts before this one.
    using Script = std::function<Answer(int earlierPosts)>;

    // Makes itself the game's server.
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
