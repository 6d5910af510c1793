#include "server/Server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "server/core/ContentFaults.h"
#include "server/core/GameService.h"
#include "server/core/PlatformService.h"

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxRequestBytes = 1 << 20;
constexpr int kNotFound = 404;
constexpr int kPayloadTooLarge = 413;
constexpr std::string_view kContentRoot = "/content";
constexpr const char* kPlatformScript = "/zzlive.php";
constexpr std::chrono::seconds kSilenceAllowed{2};
constexpr std::chrono::seconds kIdleAllowed{1};
constexpr std::size_t kRequestsPerConnection = 100;
constexpr std::size_t kMostConnections = 256;

// httplib refuses form bodies over 8 KiB, which a saved layout can pass, unless they are read like this.
std::optional<std::string> readBody(const httplib::ContentReader& reader) {
    std::string body;
    const bool isWhole = reader([&body](const char* bytes, std::size_t count) {
        body.append(bytes, count);
        return body.size() <= kMaxRequestBytes;
    });
    return isWhole ? std::optional(std::move(body)) : std::nullopt;
}

// The game escapes nothing but "&", so a "+" or "%" that the player typed stands for itself. Any other client
// escapes the whole field, opening brace included.
std::string requestField(const std::string& body) {
    constexpr std::string_view kField = "req=";
    constexpr std::string_view kAmpersand = "%26";
    if (!body.starts_with(kField)) return {};
    std::string json = body.substr(kField.size());
    if (json.starts_with('%')) return httplib::detail::decode_url(json, true);
    for (auto at = json.find(kAmpersand); at != std::string::npos; at = json.find(kAmpersand, at + 1)) {
        json.replace(at, kAmpersand.size(), "&");
    }
    return json;
}

// Gives each connection a thread of its own, up to a limit, so that a slow or idle client holds up nobody but
// itself. Threads are made as connections need them and kept for the next ones.
class ConnectionThreads : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(std::size_t most) : m_most(most) {}

    void enqueue(std::function<void()> connection) override {
        const std::scoped_lock lock(m_mutex);
        m_waiting.push_back(std::move(connection));
        if (m_waiting.size() > m_idle && m_threads.size() < m_most) m_threads.emplace_back([this] { work(); });
        m_wake.notify_one();
    }

    void shutdown() override {
        {
            const std::scoped_lock lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads) thread.join();
    }

private:
    void work() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            ++m_idle;
            m_wake.wait(lock, [this] { return !m_waiting.empty() || m_stopping; });
            --m_idle;
            if (m_waiting.empty()) return;
            const std::function<void()> connection = std::move(m_waiting.front());
            m_waiting.pop_front();
            lock.unlock();
            connection();
            lock.lock();
        }
    }

    const std::size_t m_most;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_waiting;
    std::vector<std::thread> m_threads;
    std::size_t m_idle = 0;
    bool m_stopping = false;
};

// Whether the file that a content path names, once its links are followed, is inside the content folder. A name
// that leads nowhere is left for the file handler to refuse.
bool liesWithin(const std::filesystem::path& root, const std::string& path) {
    std::error_code error;
    const std::filesystem::path file =
        std::filesystem::canonical(root / std::filesystem::path(path).relative_path(), error);
    if (error) return true;
    const std::filesystem::path realRoot = std::filesystem::canonical(root, error);
    if (error) return false;
    return std::ranges::mismatch(realRoot, file).in1 == realRoot.end();
}

}  // namespace

struct Server::Parts {
    explicit Parts(const Options& options) : game(options) {}

    void route(const Options& options) {
        const std::filesystem::path publicRoot = options.content / "public";
        http.set_mount_point(std::string(kContentRoot), publicRoot.string());
        http.set_pre_routing_handler([this, publicRoot](const httplib::Request& request, httplib::Response& response) {
            const bool isContent = request.path.starts_with(kContentRoot);
            const std::string path = isContent ? request.path.substr(kContentRoot.size()) : std::string();
            auto fault = isContent ? content.intercept(path) : std::nullopt;
            if (isContent && !fault && !liesWithin(publicRoot, path)) fault = ContentFaults::Answer{kNotFound, {}};
            if (!fault) return httplib::Server::HandlerResponse::Unhandled;
            response.status = fault->status;
            response.set_content(fault->body, "application/octet-stream");
            return httplib::Server::HandlerResponse::Handled;
        });
        http.Post(R"(/\w+\.php)", [this](const httplib::Request& request, httplib::Response& response,
                                         const httplib::ContentReader& reader) {
            const auto body = request.is_multipart_form_data() ? std::string() : readBody(reader);
            if (!body) {
                response.status = kPayloadTooLarge;
                return;
            }
            if (request.path == kPlatformScript) {
                response.set_content(platform.answer(requestField(*body)), "text/plain");
            } else {
                response.set_content(game.answer(requestField(*body)), "application/x-msgpack");
            }
        });
    }

    void listen(int wantedPort) {
        // Replies are small, and without this each would wait for the acknowledgement of its header.
        http.set_tcp_nodelay(true);
        // The game sends each request whole and at once. A client that falls silent in the middle of one, or keeps
        // an idle connection open, loses it soon.
        http.set_read_timeout(kSilenceAllowed);
        http.set_keep_alive_timeout(kIdleAllowed.count());
        http.set_keep_alive_max_count(kRequestsPerConnection);
        http.new_task_queue = [] { return new ConnectionThreads(kMostConnections); };
        // The default would let a second server share the port unnoticed.
        http.set_socket_options([this](socket_t socket) {
            listening = socket;
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        port = wantedPort == 0 ? http.bind_to_any_port(kLoopback)
                               : (http.bind_to_port(kLoopback, wantedPort) ? wantedPort : -1);
        if (port < 0) throw std::runtime_error("cannot listen on port " + std::to_string(wantedPort));
        // httplib lets five connections wait; of the thirty that a patch opens at once, the rest would lose a second.
        ::listen(listening, SOMAXCONN);
        listener = std::thread([this] { http.listen_after_bind(); });
        // A stop before this point would be lost.
        while (!http.is_running()) std::this_thread::yield();
    }

    GameService game;
    ContentFaults content;
    PlatformService platform;
    httplib::Server http;
    socket_t listening = INVALID_SOCKET;
    std::thread listener;
    int port = 0;
};

Server::Server(Options options) : m_parts(std::make_unique<Parts>(options)) {
    m_parts->route(options);
    m_parts->listen(options.port);
    m_parts->game.setContentAddress(url() + std::string(kContentRoot));
}

Server::~Server() { stop(); }

void Server::stop() {
    if (!m_parts->listener.joinable()) return;
    m_parts->http.stop();
    m_parts->listener.join();
}

int Server::port() const { return m_parts->port; }
std::string Server::url() const { return std::string("http://") + kLoopback + ":" + std::to_string(port()); }
std::optional<Balances> Server::balances() const { return m_parts->game.balances(); }
bool Server::setBalances(const Balances& balances) { return m_parts->game.setBalances(balances); }
bool Server::setStoryQuest(int slot, int number) { return m_parts->game.setStoryQuest(slot, number); }
bool Server::setPlayerValue(const std::string& name, std::int64_t value) {
    return m_parts->game.setPlayerValue(name, value);
}
void Server::failNext(const std::string& mode, int retCode) { m_parts->game.failNext(mode, retCode); }
void Server::dropNext(const std::string& mode) { m_parts->game.dropNext(mode); }
std::vector<std::string> Server::modesReceived() const { return m_parts->game.modesReceived(); }
std::vector<std::string> Server::lastReplies() const { return m_parts->game.lastReplies(); }
ContentFaults& Server::content() { return m_parts->content; }
PlatformService& Server::platform() { return m_parts->platform; }

}  // namespace server
