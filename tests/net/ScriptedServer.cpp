/*
 * Runs an HTTP server on a loopback port in a thread of its own, points the game's configuration
 * at it and answers posts as a script decides. A handler records its post before it asks the
 * script, so a post counts even if its answer never arrives. Handlers that hold a reply back sleep
 * until the destructor signals them. The free functions drain the transport by moving the game
 * clock on, and make or deliver replies without HTTP.
 */
#include "tests/net/ScriptedServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <regex>
#include <thread>

#include "engine/Clock.h"
#include "game/core/AppConfig.h"
#include "game/net/ZZCurl.h"
#include "game/net/ZZSsl.h"
#include "server/core/Argument.h"
#include "server/core/Msgpack.h"

struct ScriptedServer::Parts {
    httplib::Server http;
    std::thread listener;
    std::mutex mutex;  // guards all that follows
    std::vector<Post> posts;
    std::condition_variable closing;
    bool isClosing = false;

    // False once the server is closing.
    bool pause(std::chrono::milliseconds length) {
        std::unique_lock lock(mutex);
        return !closing.wait_for(lock, length, [this] { return isClosing; });
    }
    void waitForClosing() {
        std::unique_lock lock(mutex);
        closing.wait(lock, [this] { return isClosing; });
    }
};

ScriptedServer::ScriptedServer(Script script) : m_parts(std::make_unique<Parts>()) {
    m_parts->http.set_tcp_nodelay(true);
    m_parts->http.Post(".*", [this, script](const httplib::Request& request, httplib::Response& response,
                                            const httplib::ContentReader& reader) {
        Post post{request.path, {}};
        reader([&post](const char* bytes, std::size_t count) { return !post.body.append(bytes, count).empty(); });
        static const std::regex kIdentity(R"re(,"reqid":"([^"]*)")re");
        if (std::smatch found; std::regex_search(post.body, found, kIdentity)) {
            // Copied before the erase, since the match points into the body. The comma goes too:
            // {"a":1,"reqid":"x"} becomes {"a":1}.
            post.identity = found[1];
            post.body.erase(found.position(), found.length());
        }
        // Counting and adding under one lock gives each post its own number. The lock is dropped
        // before the script runs, as a script may block.
        std::unique_lock lock(m_parts->mutex);
        const int earlierPosts = static_cast<int>(m_parts->posts.size());
        m_parts->posts.push_back(post);
        lock.unlock();

        const Answer answer = script(earlierPosts);
        if (answer.stallsAfter == 0) return m_parts->waitForClosing();
        response.status = answer.status;
        std::size_t end = answer.breaksOff ? answer.body.size() / 2 : answer.body.size();
        // A ten-byte body that breaks off ends at 5, or at 3 if it also stalls after 3.
        end = std::min(end, answer.stallsAfter.value_or(end));
        if (end == answer.body.size() && answer.trickle == std::chrono::milliseconds(0)) {
            return response.set_content(answer.body, "application/x-msgpack");
        }
        Parts& parts = *m_parts;
        // Announces the full length even when less will come, so the client can tell that the body
        // was cut short. The provider runs after this handler returns, so it keeps its own copy of
        // the answer.
        response.set_content_provider(
            answer.body.size(), "application/x-msgpack",
            [&parts, answer, end](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset == end) {  // short of the whole body
                    if (answer.stallsAfter) parts.waitForClosing();
                    return false;
                }
                const std::size_t count = answer.trickle > std::chrono::milliseconds(0) ? 1 : end - offset;
                return parts.pause(answer.trickle) && sink.write(answer.body.data() + offset, count);
            });
    });
    appConfig().gameServerUrl = "http://127.0.0.1:" + std::to_string(m_parts->http.bind_to_any_port("127.0.0.1"));
    m_parts->listener = std::thread([this] { m_parts->http.listen_after_bind(); });
    while (!m_parts->http.is_running()) std::this_thread::yield();
}

ScriptedServer::ScriptedServer() : ScriptedServer([](int) { return Answer{msgpackOf("{}")}; }) {}

ScriptedServer::~ScriptedServer() {
    {
        const std::scoped_lock lock(m_parts->mutex);
        m_parts->isClosing = true;
    }
    m_parts->closing.notify_all();
    // Must follow the signal: the listener ends only when its handlers do, and one still waiting
    // would block the join for good.
    m_parts->http.stop();
    m_parts->listener.join();
}

std::vector<ScriptedServer::Post> ScriptedServer::posts() {
    // Comes before the lock, because handlers need the mutex to record their posts.
    drainTransport();
    const std::scoped_lock lock(m_parts->mutex);
    return m_parts->posts;
}

int drainTransport() {
    constexpr double kPatience = 60;
    int seconds = 0;
    while (engine::Clock::waitUntilFree(kPatience) && !ZZCurl::sharedZZCurl()->isIdle()) {
        // One game second passes per round of about five real milliseconds, so the pauses between
        // attempts cost a test little.
        engine::Clock::advance(1);
        ++seconds;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    engine::Clock::deliverResults();
    return seconds;
}

std::string msgpackOf(const std::string& json) { return server::toMsgpack(server::parseJson(json)); }

void receive(const std::string& json, RequestId request) {
    ZZSsl::sharedZZSsl()->executeMsg({Endpoint::User, msgpackOf(json), request});
}
