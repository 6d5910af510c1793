#include "game/net/CurlTransfer.h"

CurlTransfer::CurlTransfer(const std::string& url, long stallSeconds, const std::atomic<bool>& isWanted)
    : m_handle(curl_easy_init(), &curl_easy_cleanup), m_isWanted(isWanted) {
    constexpr long kConnectSeconds = 30;
    CURL* handle = m_handle.get();
    if (!handle) return;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, stallSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &write_data);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
}

void CurlTransfer::post(const std::string& body) {
    curl_easy_setopt(m_handle.get(), CURLOPT_COPYPOSTFIELDS, body.c_str());
}

void CurlTransfer::failOnHttpError() { curl_easy_setopt(m_handle.get(), CURLOPT_FAILONERROR, 1L); }

CURLcode CurlTransfer::perform(Sink sink) {
    m_sink = std::move(sink);
    return curl_easy_perform(m_handle.get());
}

std::size_t CurlTransfer::write_data(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    return static_cast<CurlTransfer*>(transfer)->m_sink({bytes, size * count}) ? count : 0;
}

int CurlTransfer::onProgress(void* transfer, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    const auto& self = *static_cast<CurlTransfer*>(transfer);
    if (self.m_progress) self.m_progress(static_cast<double>(received), static_cast<double>(expected));
    return self.m_isWanted ? 0 : 1;
}
