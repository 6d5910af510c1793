/*
 * Gives tests an HTTP server whose replies follow a script, including slow, broken and stalled
 * ones, and a port where connecting never finishes. Constructing a ScriptedServer points the
 * game's server address at it; requests are recorded on the HTTP library's threads and answered by
 * the script, which gets the number of earlier requests. One mutex guards the record and the
 * closing flag, and that flag releases stalled replies when the server is destroyed.
 * drainTransport moves the simulated clock until the game's transport is idle.
 */
#include "tests/support/ScriptedServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <regex>
#include <thread>

#include "engine/Clock.h"
#include "game/core/AppConfig.h"
#include "game/net/ZZCurl.h"
#include "game/net/ZZSsl.h"
#include "game/net/ZamSendData.h"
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
        // wait_for gives true when the flag is set, so an undisturbed pause returns true and lets
        // the reply go on.
        return !closing.wait_for(lock, length, [this] { return isClosing; });
    }
    void waitForClosing() {
        std::unique_lock lock(mutex);
        closing.wait(lock, [this] { return isClosing; });
    }

    // Records the request and answers it as the script says.
    void answer(const Script& script, Post post, httplib::Response& response) {
        // The identity is kept apart so that tests can compare bodies without it. The comma goes
        // too: {"mode":"x","reqid":"a-1"} becomes {"mode":"x"}.
        static const std::regex kIdentity(R"re(,"reqid":"([^"]*)")re");
        if (std::smatch found; std::regex_search(post.body, found, kIdentity)) {
            // Copied before the erase, because the match points into the body.
            post.identity = found[1];
            post.body.erase(found.position(), found.length());
        }
        // Counting and adding under one lock gives each request its own number. The lock is
        // released before the script runs, as a stall takes the same mutex and would otherwise
        // block posts().
        std::unique_lock lock(mutex);
        const int earlierPosts = static_cast<int>(posts.size());
        posts.push_back(post);
        lock.unlock();

        const Answer answer = script(earlierPosts);
        // Not even the status line is sent; the client waits until the server closes.
        if (answer.stallsAfter == 0) return waitForClosing();
        response.status = answer.status;
        std::size_t end = answer.breaksOff ? answer.body.size() / 2 : answer.body.size();
        end = std::min(end, answer.stallsAfter.value_or(end));
        if (end == answer.body.size() && answer.trickle == std::chrono::milliseconds(0)) {
            return response.set_content(answer.body, answer.contentType);
        }
        // The full length is announced even when less will be sent, so the client sees a reply cut
        // short and not a shorter one. With breaksOff, a body of 2000 ends after 1000.
        response.set_content_provider(
            answer.body.size(), answer.contentType,
            [this, answer, end](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset == end) {  // short of the whole body
                    if (answer.stallsAfter) waitForClosing();
                    return false;
                }
                // A trickling reply sends one byte after each pause; otherwise everything up to
                // the end goes at once.
                const std::size_t count = answer.trickle > std::chrono::milliseconds(0) ? 1 : end - offset;
                return pause(answer.trickle) && sink.write(answer.body.data() + offset, count);
            });
    }
};

ScriptedServer::ScriptedServer(Script script) : m_parts(std::make_unique<Parts>()) {
    // Without this, the single bytes of a trickle could be gathered into larger packets.
    m_parts->http.set_tcp_nodelay(true);
    m_parts->http.Post(".*", [this, script](const httplib::Request& request, httplib::Response& response,
                                            const httplib::ContentReader& reader) {
        Post post{request.path, {}};
        // Reading the body by hand keeps it as the raw text that was sent, not parsed as a form.
        reader([&post](const char* bytes, std::size_t count) { return !post.body.append(bytes, count).empty(); });
        m_parts->answer(script, std::move(post), response);
    });
    m_parts->http.Get(".*", [this, script](const httplib::Request& request, httplib::Response& response) {
        m_parts->answer(script, {request.path, {}}, response);
    });
    // Binding comes before the listener thread starts, as the address needs the port that the
    // system chose.
    appConfig().gameServerUrl = "http://127.0.0.1:" + std::to_string(m_parts->http.bind_to_any_port("127.0.0.1"));
    m_parts->listener = std::thread([this] { m_parts->http.listen_after_bind(); });
    while (!m_parts->http.is_running()) std::this_thread::yield();
}

ScriptedServer::ScriptedServer() : ScriptedServer([](int) { return Answer{msgpackOf("{}")}; }) {}

ScriptedServer::~ScriptedServer() {
    {
        // The flag is set under the lock so that no waiting reply can miss it. Stalled replies
        // must be released before the join, since the listener ends only when its handlers have.
        const std::scoped_lock lock(m_parts->mutex);
        m_parts->isClosing = true;
    }
    m_parts->closing.notify_all();
    m_parts->http.stop();
    m_parts->listener.join();
}

std::vector<ScriptedServer::Post> ScriptedServer::posts() {
    // Lets requests still under way arrive first, so the list is complete for what the game has
    // sent.
    drainTransport();
    const std::scoped_lock lock(m_parts->mutex);
    return m_parts->posts;
}

int drainTransport() {
    constexpr double kPatience = 60;
    int seconds = 0;
    while (engine::Clock::waitUntilFree(kPatience) && !ZZCurl::sharedZZCurl()->isIdle()) {
        engine::Clock::advance(1);
        ++seconds;
        // The clock is simulated but the sockets are real, so the network threads get a little
        // real time for each simulated second. The result counts the simulated ones.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    engine::Clock::deliverResults();
    return seconds;
}

std::string msgpackOf(const std::string& json) { return server::toMsgpack(server::parseJson(json)); }

void receive(const std::string& json, RequestId request) {
    // Hands the reply straight to the game's message handling, with no network between.
    ZZSsl::sharedZZSsl()->executeMsg({Endpoint::User, msgpackOf(json), request});
}

UnansweredPort::UnansweredPort() {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    // This socket listens but never accepts. With a backlog of 0, Linux queues one connection and
    // leaves later attempts unanswered.
    m_sockets.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    ::bind(m_sockets[0], reinterpret_cast<sockaddr*>(&address), length);
    ::listen(m_sockets[0], 0);
    ::getsockname(m_sockets[0], reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    // The first fills the queue; the others make sure that it is full.
    for (int filler = 0; filler < 3; ++filler) {
        // Non-blocking, because a connect to the full queue would hang here as it does for the
        // code under test.
        m_sockets.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        ::connect(m_sockets.back(), reinterpret_cast<sockaddr*>(&address), length);
        pollfd connected{.fd = m_sockets.back(), .events = POLLOUT, .revents = 0};
        if (filler == 0) ::poll(&connected, 1, 1000);
    }
}

UnansweredPort::~UnansweredPort() {
    for (const int socket : m_sockets) ::close(socket);
}

void PrintTo(const Stall& stall, std::ostream* out) { *out << stall.name; }

namespace {
// Must stay above kStalls, which reads its size while being initialised; within one file that runs
// from top to bottom.
const std::string kLongBody(2000, 'x');
}  // namespace

const Stall kStalls[3] = {
    {"WhileConnecting", std::nullopt},
    {"BeforeTheReply", kSilence},
    {"HalfWayThroughTheReply", ScriptedServer::Answer{.body = kLongBody, .stallsAfter = kLongBody.size() / 2}},
};

StalledServer::StalledServer(const Stall& stall) : m_stall(stall) {
    // A stall without an answer happens while connecting, so it needs the port that never accepts
    // in place of a server.
    if (stall.answer) {
        m_server.emplace([this](int) { return *m_stall.answer; });
    } else {
        m_unanswered.emplace();
    }
}

std::string StalledServer::url() const {
    return m_unanswered ? m_unanswered->url() : appConfig().gameServerUrl + "/event.php";
}

std::string StalledServer::bodyBeforeTheStall() const {
    // For the stall half way this is the first 1000 of 2000 characters. A stall with an answer has
    // to set stallsAfter, or value() throws.
    return m_stall.answer ? m_stall.answer->body.substr(0, m_stall.answer->stallsAfter.value()) : "";
}

std::string olderRecordsText() {
    std::string text;
    for (const auto& [key, value] : ZamSendData::olderRecords()) {
        const auto* plain = std::get_if<std::string>(&value.content());
        // Strings are shown bare and other values as JSON, in pairs parted by a space, such as a=x
        // b=[1].
        text += (text.empty() ? "" : " ") + key + "=" + (plain ? *plain : ZamSendData::getJsonString(value));
    }
    return text;
}
