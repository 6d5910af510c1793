#include "server/HttpListener.h"

#include <sys/socket.h>

#include <array>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <iostream>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <variant>
#include <vector>

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kNetworkThreads = 2;
// The game service answers one request at a time; the others parse theirs meanwhile. Long requests, which take
// longest to parse, have threads of their own, so that however many come, short ones never wait behind them.
constexpr int kShortRequestThreads = 4;
constexpr int kLongRequestThreads = 2;
// The game sends each request whole and at once: whoever takes longer loses the connection. This counts from the
// moment the server begins to wait, so it also ends a connection left idle.
constexpr auto kRequestDeadline = 2s;
constexpr auto kReplyDeadline = 30s;
constexpr auto kAcceptRetry = 50ms;
constexpr std::uint32_t kLongestHeader = 8 << 10;
constexpr int kRequestsPerConnection = 100;
// Each connection costs a descriptor and a few kilobytes. Past these, a new one takes the place of the oldest that
// has not begun a request, or is closed at once when every one has.
constexpr std::size_t kMostConnections = 8000;
// The bodies that connections may be receiving at once. Every request may have this much of its own, so that small
// ones always pass whatever long ones are under way.
constexpr std::size_t kBodyBudget = 64 << 20;
constexpr std::size_t kFreeBodyBytes = 16 << 10;
constexpr int kTooLarge = 413;
constexpr int kUnavailable = 503;
constexpr int kNotFound = 404;
constexpr int kFailed = 500;

int hexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

}  // namespace

std::string percentDecoded(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const int high = at + 2 < text.size() && text[at] == '%' ? hexValue(text[at + 1]) : -1;
        const int low = high >= 0 ? hexValue(text[at + 2]) : -1;
        if (low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            at += 2;
        } else {
            decoded += plusIsSpace && text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

namespace {
class Connection;
}

struct HttpListener::Parts {
    Parts(std::size_t longestBody, Handler handler) : longestBody(longestBody), handler(std::move(handler)) {}

    void listen(int wantedPort) {
        const tcp::endpoint endpoint(asio::ip::make_address(kLoopback), static_cast<std::uint16_t>(wantedPort));
        beast::error_code error;
        acceptor.open(endpoint.protocol(), error);
        // Lets a restarted server take its port at once, but never shares it with one that is still listening.
        if (!error) acceptor.set_option(asio::socket_base::reuse_address(true), error);
        if (!error) acceptor.bind(endpoint, error);
        // The thirty downloads that a patch starts at once all wait their turn.
        if (!error) acceptor.listen(SOMAXCONN, error);
        if (error) throw std::runtime_error("cannot listen on port " + std::to_string(wantedPort));
        port = acceptor.local_endpoint().port();
        accept();
        for (int count = 0; count < kNetworkThreads; ++count) threads.emplace_back([this] { io.run(); });
    }

    void accept();
    // Makes room for a new connection by closing the oldest that has not begun a request, if there is one.
    bool evictOne();

    // Room for a body of that many bytes, or false when bodies under way take all there is.
    bool reserve(std::size_t bytes) {
        for (std::size_t held = bodyBytes; held + bytes <= kBodyBudget;) {
            if (bodyBytes.compare_exchange_weak(held, held + bytes)) return true;
        }
        return false;
    }

    void stop() {
        if (isStopped.exchange(true)) return;
        io.stop();
        for (std::thread& thread : threads) thread.join();
        // No thread runs the connections any more, so they can be closed from here.
        beast::error_code ignored;
        acceptor.close(ignored);
        {
            const std::scoped_lock lock(mutex);
            for (const Place& place : places) place.socket->close(ignored);
        }
        shortRequests.join();
        longRequests.join();
    }

    const std::size_t longestBody;
    const Handler handler;
    int port = 0;
    std::atomic<bool> isStopped = false;
    std::atomic<std::size_t> connections = 0;
    std::atomic<std::size_t> bodyBytes = 0;
    // Every connection, the oldest first.
    struct Place {
        tcp::socket* socket;
        std::weak_ptr<Connection> connection;
    };
    std::mutex mutex;  // guards places
    std::list<Place> places;
    // Connections live in the handlers that wait on them: those of the pools go first, and those of io after, while
    // io, the list and the counts still stand.
    asio::io_context io{kNetworkThreads};
    tcp::acceptor acceptor{io};
    asio::steady_timer acceptRetry{io};
    asio::thread_pool shortRequests{kShortRequestThreads};
    asio::thread_pool longRequests{kLongRequestThreads};
    std::vector<std::thread> threads;
};

namespace {

using Parts = HttpListener::Parts;

class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, Parts& parts) : m_stream(std::move(socket)), m_parts(parts) {
        ++m_parts.connections;
        beast::error_code error;
        m_peer = m_stream.socket().remote_endpoint(error).address().to_string();
        m_stream.socket().set_option(tcp::no_delay(true), error);
    }

    ~Connection() {
        release();
        --m_parts.connections;
        const std::scoped_lock lock(m_parts.mutex);
        if (m_isEnrolled) m_parts.places.erase(m_place);
    }

    void enrol() {
        const std::scoped_lock lock(m_parts.mutex);
        m_place = m_parts.places.insert(m_parts.places.end(), {&m_stream.socket(), weak_from_this()});
        m_isEnrolled = true;
    }

    // Whether it waits for a request to begin, and so may make way for a newer connection; it is chosen once.
    bool chooseIfIdle() { return m_isIdle.exchange(false); }
    // On the connection's own strand: unless a request has begun meanwhile.
    void closeIfIdle() {
        if (m_parser && !m_parser->is_header_done()) m_stream.close();
    }

    void readHeader() {
        m_isIdle = true;
        m_parser.emplace();
        m_parser->header_limit(kLongestHeader);
        m_parser->body_limit(m_parts.longestBody);
        m_stream.expires_after(kRequestDeadline);
        http::async_read_header(
            m_stream, m_buffer, *m_parser,
            [self = shared_from_this()](beast::error_code error, std::size_t) { self->onHeader(error); });
    }

private:
    void onHeader(beast::error_code error) {
        m_isIdle = false;
        if (error == http::error::body_limit) return refuse(kTooLarge);
        if (error) return;  // closed, timed out or not HTTP: the last reference closes the connection
        const auto length = m_parser->content_length();
        const std::size_t body = length                ? static_cast<std::size_t>(*length)
                                 : m_parser->chunked() ? m_parts.longestBody
                                                       : 0;
        const std::size_t beyondFree = body > kFreeBodyBytes ? body - kFreeBodyBytes : 0;
        if (!m_parts.reserve(beyondFree)) return refuse(kUnavailable);
        m_reserved = beyondFree;
        http::async_read(m_stream, m_buffer, *m_parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->onRequest(error); });
    }

    void onRequest(beast::error_code error) {
        if (error == http::error::body_limit) return refuse(kTooLarge);
        if (error) return;
        m_stream.expires_never();
        http::request<http::string_body> message = m_parser->release();
        m_version = message.version();
        m_keepAlive = message.keep_alive();
        m_isHead = message.method() == http::verb::head;
        const std::string_view target(message.target().data(), message.target().size());
        auto request = std::make_shared<HttpRequest>(HttpRequest{
            .method = std::string(message.method_string()),
            .path = percentDecoded(target.substr(0, target.find('?')), false),
            .contentType = std::string(message[http::field::content_type]),
            .body = std::move(message.body()),
            .peer = m_peer,
        });
        const bool isLong = request->body.size() > kFreeBodyBytes;
        asio::post(isLong ? m_parts.longRequests : m_parts.shortRequests, [self = shared_from_this(), request] {
            HttpAnswer answer;
            try {
                answer = self->m_parts.handler(*request);
            } catch (const std::exception& failure) {
                std::cerr << "server: " << request->path << " failed: " << failure.what() << '\n';
                answer = {.status = kFailed};
            }
            request->body = {};
            asio::post(self->m_stream.get_executor(),
                       [self, answer = std::move(answer)]() mutable { self->reply(std::move(answer)); });
        });
    }

    void refuse(int status) {
        m_keepAlive = false;
        reply({.status = status});
    }

    void reply(HttpAnswer answer) {
        release();
        if (answer.hangsUp) return hangUp();
        const bool keepAlive = m_keepAlive && ++m_served < kRequestsPerConnection && !m_parts.isStopped;
        if (!answer.file.empty()) {
            http::file_body::value_type file;
            beast::error_code error;
            file.open(answer.file.c_str(), beast::file_mode::scan, error);
            if (!error) return send(withBody<http::file_body>(answer, std::move(file), keepAlive));
            answer = {.status = kNotFound};
        }
        send(withBody<http::string_body>(answer, std::move(answer.body), keepAlive));
    }

    template <class Body>
    std::shared_ptr<http::response<Body>> withBody(const HttpAnswer& answer, typename Body::value_type body,
                                                   bool keepAlive) const {
        auto response = std::make_shared<http::response<Body>>(static_cast<http::status>(answer.status), m_version);
        response->set(http::field::content_type, answer.contentType);
        response->body() = std::move(body);
        response->prepare_payload();
        response->keep_alive(keepAlive);
        return response;
    }

    template <class Response>
    void send(std::shared_ptr<Response> response) {
        m_stream.expires_after(kReplyDeadline);
        const auto written = [self = shared_from_this(), response](beast::error_code error, std::size_t) {
            if (error) return self->hangUp();
            if (!response->keep_alive()) return self->drainAndClose();
            self->readHeader();
        };
        if (m_isHead) {
            m_serializer.emplace<http::response_serializer<typename Response::body_type>>(*response);
            auto& serializer = std::get<http::response_serializer<typename Response::body_type>>(m_serializer);
            return http::async_write_header(m_stream, serializer, written);
        }
        http::async_write(m_stream, *response, written);
    }

    // A client may still be sending the body of a refused request: closing with its bytes unread would reset the
    // connection, often before it has read the refusal. So the rest is read and dropped first, for a while.
    void drainAndClose() {
        beast::error_code ignored;
        m_stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        m_stream.expires_after(kRequestDeadline);
        drain();
    }

    void drain() {
        m_stream.async_read_some(asio::buffer(m_scratch),
                                 [self = shared_from_this()](beast::error_code error, std::size_t) {
                                     if (error) return self->hangUp();
                                     self->drain();
                                 });
    }

    void hangUp() {
        beast::error_code ignored;
        m_stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
        m_stream.close();
    }

    void release() { m_parts.bodyBytes -= std::exchange(m_reserved, 0); }

    beast::tcp_stream m_stream;
    Parts& m_parts;
    std::list<Parts::Place>::iterator m_place;
    bool m_isEnrolled = false;
    std::atomic<bool> m_isIdle = false;
    std::string m_peer;
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    std::variant<std::monostate, http::response_serializer<http::string_body>,
                 http::response_serializer<http::file_body>>
        m_serializer;
    std::array<char, 4096> m_scratch;
    std::size_t m_reserved = 0;
    unsigned m_version = 11;
    bool m_keepAlive = false;
    bool m_isHead = false;
    int m_served = 0;
};

}  // namespace

void HttpListener::Parts::accept() {
    acceptor.async_accept(asio::make_strand(io), [this](beast::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted || isStopped) return;
        if (error) {
            // Out of descriptors, most likely: those that hold them time out soon.
            acceptRetry.expires_after(kAcceptRetry);
            return acceptRetry.async_wait([this](beast::error_code waited) {
                if (!waited) accept();
            });
        }
        if (connections < kMostConnections || evictOne()) {
            const auto connection = std::make_shared<Connection>(std::move(socket), *this);
            connection->enrol();
            connection->readHeader();
        }
        accept();
    });
}

bool HttpListener::Parts::evictOne() {
    // Whatever this looks at may be let go by its last handler meanwhile, and its destructor takes the mutex: so the
    // references end only once the mutex is free.
    std::vector<std::shared_ptr<Connection>> seen;
    const std::scoped_lock lock(mutex);
    for (const Place& place : places) {
        std::shared_ptr<Connection>& connection = seen.emplace_back(place.connection.lock());
        if (!connection || !connection->chooseIfIdle()) continue;
        asio::post(place.socket->get_executor(), [connection] { connection->closeIfIdle(); });
        return true;
    }
    return false;
}

HttpListener::HttpListener(int port, std::size_t longestBody, Handler handler)
    : m_parts(std::make_unique<Parts>(longestBody, std::move(handler))) {
    m_parts->listen(port);
}

HttpListener::~HttpListener() { stop(); }

int HttpListener::port() const { return m_parts->port; }

void HttpListener::stop() { m_parts->stop(); }

}  // namespace server
