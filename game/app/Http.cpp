/*
 * Runs one blocking curl transfer for get and post alike, collecting the body in memory; post
 * differs only in the form it passes. A failed transfer ends as an empty optional, so callers
 * cannot tell an oversized body from a bad status.
 */
#include "game/app/Http.h"

#include "engine/Log.h"
#include "game/net/CurlTransfer.h"

#include <atomic>
#include <memory>

namespace http {
namespace {

constexpr long kFirstErrorStatus = 300;

// Nobody abandons these transfers: each worker waits for its own.
const std::atomic<bool> kWanted = true;
std::atomic<std::chrono::milliseconds> gStallLimit{kStallLimit};

std::optional<Answer> transfer(const std::string& url, const std::string* form, size_t mostBytes) {
    CurlTransfer transfer(url, gStallLimit, kWanted);
    if (!transfer) return std::nullopt;
    if (form) transfer.post(*form);
    std::string body;
    const CURLcode result = transfer.perform([&body, mostBytes](std::string_view bytes) {
        // body never exceeds mostBytes, so the subtraction cannot wrap. With a limit of 100 and 90
        // held, 10 more bytes are taken and 11 are refused, which makes the transfer fail.
        if (bytes.size() > mostBytes - body.size()) return false;
        body += bytes;
        return true;
    });
    const long status = transfer.status();
    if (result != CURLE_OK || status >= kFirstErrorStatus) {
        engine::logLine("transfer failed (%s, status %ld): %s", curl_easy_strerror(result), status, url);
        return std::nullopt;
    }
    return Answer{std::move(body), transfer.contentType()};
}

}  // namespace

std::optional<Answer> get(const std::string& url, size_t mostBytes) { return transfer(url, nullptr, mostBytes); }

std::optional<Answer> post(const std::string& url, const std::string& form, size_t mostBytes) {
    return transfer(url, &form, mostBytes);
}

void setStallLimit(std::chrono::milliseconds limit) { gStallLimit = limit; }

std::string escape(const std::string& text) {
    // curl allocates the result, so curl_free must release it; null turns into empty text.
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), &curl_free);
    return escaped ? escaped.get() : "";
}

}  // namespace http
