/*
 * Answers HTTP requests from one loopback listener. A GET or HEAD under the content root reads a
 * file from the public folder, and a POST to a script name passes the JSON in its form to the
 * platform or the game service. Handlers run on several threads, so whatever answer() reaches must
 * bear calls at the same time. The public methods forward to the same objects that serve the
 * requests.
 */
#include "server/Server.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "server/HttpListener.h"
#include "server/StoreKeys.h"
#include "server/core/ContentFaults.h"
#include "server/core/GameService.h"
#include "server/core/PlatformService.h"

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kNotFound = 404;
constexpr std::string_view kContentRoot = "/content";
constexpr const char* kPlatformScript = "/zzlive.php";

// The game escapes nothing but "&", so a "+" or "%" that the player typed stands for itself. Any other client
// escapes the whole field, opening brace included.
std::string requestField(const std::string& body) {
    constexpr std::string_view kField = "req=";
    constexpr std::string_view kAmpersand = "%26";
    // A body without the field gives an empty text, which is still handed to the service.
    if (!body.starts_with(kField)) return {};
    std::string json = body.substr(kField.size());
    // The first character tells the two forms apart: "%7B%7D" is wholly escaped and becomes "{}",
    // while the game's own text begins with a bare brace.
    if (json.starts_with('%')) return percentDecoded(json, true);
    // Only "%26" is replaced, so "a%26b+5%" becomes "a&b+5%".
    for (auto at = json.find(kAmpersand); at != std::string::npos; at = json.find(kAmpersand, at + 1)) {
        json.replace(at, kAmpersand.size(), "&");
    }
    return json;
}

// "/user.php" and the like.
bool isScript(std::string_view path) {
    constexpr std::string_view kEnding = ".php";
    // The length test turns away "/.php", whose five characters are the slash and the ending with
    // no name between.
    if (!path.starts_with('/') || !path.ends_with(kEnding) || path.size() == 1 + kEnding.size()) return false;
    const std::string_view name = path.substr(1, path.size() - 1 - kEnding.size());
    // The cast is needed because isalnum is undefined for negative values, which a char outside
    // ASCII may have. With "/" and "." not allowed, the name stays a single path component.
    return std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

std::string contentTypeOf(const std::filesystem::path& file) {
    constexpr struct {
        const char* ending;
        const char* type;
    } kTypes[] = {{".txt", "text/plain"},        {".zip", "application/zip"}, {".png", "image/png"},
                  {".plist", "application/xml"}, {".xml", "application/xml"}, {".mp3", "audio/mpeg"}};
    for (const auto& [ending, type] : kTypes) {
        // The match is exact, so ".PNG" falls through to the general type below.
        if (file.extension() == ending) return type;
    }
    return "application/octet-stream";
}

// Whether the file that a content path names, once its links are followed, is inside the content folder. A name
// that leads nowhere is left for the file handler to refuse.
bool liesWithin(const std::filesystem::path& root, const std::string& path) {
    std::error_code error;
    // relative_path() drops the leading slash; joined as an absolute path, the name would replace
    // the root instead of extending it.
    const std::filesystem::path file =
        std::filesystem::canonical(root / std::filesystem::path(path).relative_path(), error);
    if (error) return true;
    const std::filesystem::path realRoot = std::filesystem::canonical(root, error);
    if (error) return false;
    // Compares whole components, not characters: with the root /a/public, a file in /a/public2 is
    // outside although its text begins the same.
    return std::ranges::mismatch(realRoot, file).in1 == realRoot.end();
}

}  // namespace

// Members are built in the order declared. The listener's threads start in its constructor and may
// call answer() at once, so the services and publicRoot must come before it.
struct Server::Parts {
    // The local servers keep the store's key pair beside their database.
    explicit Parts(const Options& options)
        : game(options, store::verifyingKeyIn(options.home)),
          publicRoot(options.content / "public"),
          http(options.port, kLongestRequest, [this](HttpRequest& request) { return answer(request); }) {}

    HttpAnswer answer(HttpRequest& request) {
        const bool isRead = request.method == "GET" || request.method == "HEAD";
        // The slash in the test keeps "/contents" out. "/content/a.png" is passed on as "/a.png",
        // and the bare root as an empty path.
        if (isRead && (request.path == kContentRoot || request.path.starts_with(std::string(kContentRoot) + "/")))
            return contentFile(request.path.substr(kContentRoot.size()));
        if (request.method != "POST" || !isScript(request.path)) return {.status = kNotFound};
        // A multipart body is not searched for the field; the service gets an empty text instead.
        const bool isForm = !request.contentType.starts_with("multipart/form-data");
        const std::string json = requestField(isForm ? request.body : std::string());
        if (request.path == kPlatformScript) return {.body = platform.answer(json)};
        std::optional<std::string> reply = game.answer(json, request.peer);
        if (!reply) return {.hangsUp = true};
        return {.contentType = "application/x-msgpack", .body = std::move(*reply)};
    }

    HttpAnswer contentFile(const std::string& path) {
        // Asked before the disk is, so a fault can also answer for a path that has no file.
        if (const auto fault = content.intercept(path))
            return {.status = fault->status, .contentType = "application/octet-stream", .body = fault->body};
        const std::filesystem::path file = publicRoot / std::filesystem::path(path).relative_path();
        std::error_code error;
        // The file system would read a name only up to a zero byte, which is no part of any name served.
        const bool isWhole = path.find('\0') == std::string::npos;
        // liesWithin lets a missing name pass, so is_regular_file has to turn it away, and folders
        // with it.
        if (!isWhole || !liesWithin(publicRoot, path) || !std::filesystem::is_regular_file(file, error))
            return {.status = kNotFound};
        // Only the path is handed on: the listener opens the file when it replies.
        return {.contentType = contentTypeOf(file), .file = file};
    }

    GameService game;
    ContentFaults content;
    PlatformService platform;
    const std::filesystem::path publicRoot;
    // Last, so that it stops before what it calls goes.
    HttpListener http;
};

Server::Server(Options options) : m_parts(std::make_unique<Parts>(options)) {
    // Must wait until Parts is built, since url() needs the port that was bound: for port 0 it is
    // known only then.
    m_parts->game.setContentAddress(url() + std::string(kContentRoot));
}

Server::~Server() { stop(); }

// May be called again, as the destructor does. It waits for handlers under way, so it must not be
// called from one.
void Server::stop() { m_parts->http.stop(); }

int Server::port() const { return m_parts->http.port(); }
std::string Server::url() const { return std::string("http://") + kLoopback + ":" + std::to_string(port()); }
std::optional<Balances> Server::balances() const { return m_parts->game.balances(); }
bool Server::setBalances(const Balances& balances) { return m_parts->game.setBalances(balances); }
bool Server::setStoryQuest(int slot, int number) { return m_parts->game.setStoryQuest(slot, number); }
bool Server::setPlayerValue(const std::string& name, std::int64_t value) {
    return m_parts->game.setPlayerValue(name, value);
}
void Server::failNext(const std::string& mode, int retCode) { m_parts->game.failNext(mode, retCode); }
void Server::dropNext(const std::string& mode) { m_parts->game.dropNext(mode); }
void Server::cutNext(const std::string& mode) { m_parts->game.cutNext(mode); }
std::vector<std::string> Server::modesReceived() const { return m_parts->game.modesReceived(); }
std::vector<std::string> Server::lastReplies() const { return m_parts->game.lastReplies(); }
// This is the object that contentFile() consults, so it must not be used after the server is gone.
ContentFaults& Server::content() { return m_parts->content; }
PlatformService& Server::platform() { return m_parts->platform; }

}  // namespace server
