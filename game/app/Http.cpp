#include "game/app/Http.h"

#include "engine/Log.h"

#include <curl/curl.h>

#include <memory>

namespace http {
namespace {

constexpr long kTotalTimeoutSeconds = 60;
constexpr long kConnectTimeoutSeconds = 240;
constexpr long kFirstErrorStatus = 300;

struct Sink {
    std::string bytes;
    size_t mostBytes;
};

size_t write_data(char* data, size_t size, size_t count, void* buffer) {
    Sink& sink = *static_cast<Sink*>(buffer);
    if (sink.bytes.size() + size * count > sink.mostBytes) return 0;
    sink.bytes.append(data, size * count);
    return size * count;
}

std::optional<Answer> transfer(const std::string& url, const std::string* form, size_t mostBytes) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl || curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L) != CURLE_OK ||
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK)
        return std::nullopt;
    Sink sink{{}, mostBytes};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &write_data);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    if (form) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form->c_str());

    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    const char* contentType = nullptr;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &contentType);
    if (result != CURLE_OK || status >= kFirstErrorStatus) {
        engine::logLine("transfer failed (%s, status %ld): %s", curl_easy_strerror(result), status, url);
        return std::nullopt;
    }
    return Answer{std::move(sink.bytes), contentType ? contentType : ""};
}

}  // namespace

std::optional<Answer> get(const std::string& url, size_t mostBytes) { return transfer(url, nullptr, mostBytes); }

std::optional<Answer> post(const std::string& url, const std::string& form, size_t mostBytes) {
    return transfer(url, &form, mostBytes);
}

std::string escape(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), &curl_free);
    return escaped ? escaped.get() : "";
}

}  // namespace http
