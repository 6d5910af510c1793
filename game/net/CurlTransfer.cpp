#include "game/net/CurlTransfer.h"

#include <algorithm>

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// A connection that cannot be made moves no bytes either, so the stall limit ends it first; curl's own connect limit
// only stands behind it, and never cuts a longer stall limit short.
constexpr milliseconds kConnectLimit{30'000};
// The longest wait for the network between two looks at the stall and at whether the transfer is still wanted.
constexpr milliseconds kLongestPoll{100};

}  // namespace

CurlTransfer::CurlTransfer(const std::string& url, milliseconds stallLimit, const std::atomic<bool>& isWanted)
    : m_handle(curl_easy_init(), &curl_easy_cleanup),
      m_transfers(curl_multi_init(), &curl_multi_cleanup),
      m_stallLimit(stallLimit),
      m_isWanted(isWanted) {
    CURL* handle = m_handle.get();
    if (!handle || curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK) {
        m_handle.reset();
        return;
    }
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max(kConnectLimit, stallLimit).count()));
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
    if (curl_multi_add_handle(m_transfers.get(), m_handle.get()) != CURLM_OK) return CURLE_FAILED_INIT;
    const CURLcode result = run();
    curl_multi_remove_handle(m_transfers.get(), m_handle.get());
    return result;
}

// The stall is timed here rather than by curl's low-speed check, which averages the speed over several seconds and
// so would end a stall that long after its limit, and would end a slow trickle that still moves. A real transfer
// stalls in real time, whatever the game's clock does meanwhile.
CURLcode CurlTransfer::run() {
    curl_off_t moved = 0;
    auto lastMoved = steady_clock::now();
    for (int running = 1;;) {
        if (curl_multi_perform(m_transfers.get(), &running) != CURLM_OK) return CURLE_FAILED_INIT;
        if (!running) break;
        if (!m_isWanted) return CURLE_ABORTED_BY_CALLBACK;
        const auto now = steady_clock::now();
        if (const curl_off_t total = bytesMoved(); total != moved) {
            moved = total;
            lastMoved = now;
        }
        const auto stalledFor = now - lastMoved;
        if (stalledFor >= m_stallLimit) return CURLE_OPERATION_TIMEDOUT;
        const auto wait = std::min(std::chrono::ceil<milliseconds>(m_stallLimit - stalledFor), kLongestPoll);
        curl_multi_poll(m_transfers.get(), nullptr, 0, static_cast<int>(wait.count()), nullptr);
    }
    int left = 0;
    const CURLMsg* message = curl_multi_info_read(m_transfers.get(), &left);
    return message && message->msg == CURLMSG_DONE ? message->data.result : CURLE_FAILED_INIT;
}

long CurlTransfer::status() const {
    long status = 0;
    curl_easy_getinfo(m_handle.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
}

std::string CurlTransfer::contentType() const {
    const char* type = nullptr;
    curl_easy_getinfo(m_handle.get(), CURLINFO_CONTENT_TYPE, &type);
    return type ? type : "";
}

// Of the reply, its headers count too.
curl_off_t CurlTransfer::bytesMoved() const {
    curl_off_t body = 0;
    long headers = 0;
    curl_off_t sent = 0;
    curl_easy_getinfo(m_handle.get(), CURLINFO_SIZE_DOWNLOAD_T, &body);
    curl_easy_getinfo(m_handle.get(), CURLINFO_HEADER_SIZE, &headers);
    curl_easy_getinfo(m_handle.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
    return body + headers + sent;
}

std::size_t CurlTransfer::write_data(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    return static_cast<CurlTransfer*>(transfer)->m_sink({bytes, size * count}) ? count : 0;
}

int CurlTransfer::onProgress(void* transfer, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    const auto& self = *static_cast<CurlTransfer*>(transfer);
    if (self.m_progress) self.m_progress(static_cast<double>(received), static_cast<double>(expected));
    return self.m_isWanted ? 0 : 1;
}
