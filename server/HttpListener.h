// The server's HTTP side: accepts connections on loopback and hands each whole request to a handler.
//
// Connections wait on events, not on threads of their own, so a client that stays idle or sends a byte at a time costs
// a socket and holds up nobody. Each request must arrive whole soon after the server starts waiting for it; a longer
// body than the limit is refused unread. Handlers run on a few threads of their own, one request at a time each.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace server {

// "%41" becomes "A"; and "+" a space, where it stands for one.
std::string percentDecoded(std::string_view text, bool plusIsSpace);

struct HttpRequest {
    std::string method;  // "GET", "POST", ...
    std::string path;    // percent-decoded, without the query
    std::string contentType;
    std::string body;
    // The address that the request came from, as a text.
    std::string peer;
};

struct HttpAnswer {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
    // When set, the body is this file instead. A file that cannot be opened is answered 404.
    std::filesystem::path file;
    // The connection closes without a reply, as if it had broken.
    bool hangsUp = false;
};

class HttpListener {
public:
    using Handler = std::function<HttpAnswer(HttpRequest&)>;

    // Listens on loopback at that port, or at any free one for 0. Throws std::runtime_error when it cannot.
    HttpListener(int port, std::size_t longestBody, Handler handler);
    ~HttpListener();

    int port() const;
    // Closes every connection and waits for the handlers under way. Takes well under a second.
    void stop();

    struct Parts;

private:
    std::unique_ptr<Parts> m_parts;
};

}  // namespace server
