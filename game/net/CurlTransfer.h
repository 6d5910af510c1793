// One libcurl handle, set up the way every transfer of the game is. Only http and https are spoken, also after a
// redirect.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/net/ZZCurl.h"

class CurlTransfer {
public:
    // Takes the next bytes received; false ends the transfer with CURLE_WRITE_ERROR.
    using Sink = std::function<bool(std::string_view bytes)>;

    // A transfer that moves no byte either way for `stallLimit`, from its start on, ends with
    // CURLE_OPERATION_TIMEDOUT: connecting, waiting for the reply or half way through it. One that is abandoned, once
    // `isWanted` turns false, ends with CURLE_ABORTED_BY_CALLBACK.
    CurlTransfer(const std::string& url, std::chrono::milliseconds stallLimit, const std::atomic<bool>& isWanted);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    explicit operator bool() const { return m_handle && m_transfers; }
    void post(const std::string& body);
    void failOnHttpError();
    void reportTo(DownloadProgress progress) { m_progress = std::move(progress); }
    // May be called again for another attempt.
    CURLcode perform(Sink sink);
    // Of the last reply: 0 when none came; empty when the server named no type.
    long status() const;
    std::string contentType() const;

private:
    CURLcode run();
    curl_off_t bytesMoved() const;

    static std::size_t write_data(char* bytes, std::size_t size, std::size_t count, void* transfer);
    static int onProgress(void* transfer, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t);

    std::unique_ptr<CURL, void (*)(CURL*)> m_handle;
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> m_transfers;
    std::chrono::milliseconds m_stallLimit;
    const std::atomic<bool>& m_isWanted;
    Sink m_sink;
    DownloadProgress m_progress;
};
