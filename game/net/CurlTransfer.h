// One libcurl handle, set up the way every transfer of the transport is.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/net/ZZCurl.h"

class CurlTransfer {
public:
    // Takes the next bytes received; false ends the transfer with CURLE_WRITE_ERROR.
    using Sink = std::function<bool(std::string_view bytes)>;

    // The transfer is abandoned once `isWanted` turns false.
    CurlTransfer(const std::string& url, long stallSeconds, const std::atomic<bool>& isWanted);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    explicit operator bool() const { return m_handle != nullptr; }
    void post(const std::string& body);
    void failOnHttpError();
    void reportTo(DownloadProgress progress) { m_progress = std::move(progress); }
    CURLcode perform(Sink sink);

private:
    static std::size_t write_data(char* bytes, std::size_t size, std::size_t count, void* transfer);
    static int onProgress(void* transfer, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t);

    std::unique_ptr<CURL, void (*)(CURL*)> m_handle;
    const std::atomic<bool>& m_isWanted;
    Sink m_sink;
    DownloadProgress m_progress;
};
