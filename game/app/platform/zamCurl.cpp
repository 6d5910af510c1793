#include "game/app/platform/zamCurl.h"

#include <cstring>

#include "engine/Log.h"
#include "game/app/Http.h"
#include "game/app/platform/zamSsl.h"
#include "game/core/AppConfig.h"

namespace ZMP {
namespace {

constexpr size_t kQueueSlots = 100;
constexpr size_t kLargestReplyBytes = 102400;

}  // namespace

zamCurl* zamCurl::sharedZZCurl() {
    static zamCurl* const instance = [] {
        auto* sender = new zamCurl;
        sender->start();
        return sender;
    }();
    return instance;
}

void zamCurl::start() {
    try {
        m_thread = std::jthread([this](const std::stop_token& stop) { runThread(stop); });
    } catch (const std::system_error& error) {
        engine::logLine("the platform sender cannot start: %s", error.what());
    }
}

bool zamCurl::requestToSeverAsync(int procedure, const std::string& body, void* context) {
    return insertMsgQueue({procedure, body, context, {}});
}

bool zamCurl::insertMsgQueue(ZZNETMSG message) {
    std::optional<ZZNETMSG> overflow;
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(message));
        if (m_queue.size() > kQueueSlots || !m_thread.joinable()) {
            overflow = std::move(m_queue.front());
            m_queue.pop_front();
        }
    }
    m_queued.notify_one();
    if (overflow) executeMsg(*overflow);
    return !overflow;
}

std::optional<ZZNETMSG> zamCurl::extractMsgQueue(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    if (!m_queued.wait(lock, stop, [this] { return !m_queue.empty(); })) return std::nullopt;
    ZZNETMSG message = std::move(m_queue.front());
    m_queue.pop_front();
    return message;
}

void zamCurl::runThread(const std::stop_token& stop) {
    while (const auto message = extractMsgQueue(stop)) executeMsg(*message);
}

void zamCurl::executeMsg(const ZZNETMSG& message) {
    message.hold.handOver([reply = replyTo(message.procedure, message.body, message.context)] {
        zamSsl::sharedZZSsl()->insertMsgQueue(reply);
    });
}

void zamCurl::requestToSever(int procedure, const std::string& body, void* context) {
    zamSsl::sharedZZSsl()->insertMsgQueue(replyTo(procedure, body, context));
}

ZZSSLMSG zamCurl::replyTo(int procedure, const std::string& body, void* context) {
    const char* name = zamSsl::getProcedureName(procedure);
    return {procedure, name ? postDataToProcedure(name, body) : "", context};
}

std::string zamCurl::postDataToProcedure(const char* procedureName, const std::string& body) {
    return postDataToUrl(engine::format("%s/%s.php", appConfig().platformServerUrl, procedureName), body);
}

std::optional<std::string> zamCurl::postDataToUrl(const std::string& url) {
    const auto answer = http::get(url, kLargestReplyBytes);
    return answer ? std::optional(answer->body) : std::nullopt;
}

size_t zamCurl::write_file(const void* data, size_t size, size_t count, std::FILE* file) {
    return std::fwrite(data, size, count, file);
}

void zamCurl::binToHexaStr(char* destination, const unsigned char* source, size_t length) {
    constexpr size_t kBufferBytes = 1024;
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::memset(destination, 0, kBufferBytes);
    if (2 * length > kBufferBytes - 1) return;
    for (size_t at = 0; at < length; ++at) {
        destination[2 * at] = kDigits[source[at] >> 4];
        destination[2 * at + 1] = kDigits[source[at] & 0xF];
    }
}

std::string zamCurl::postDataToUrl(const std::string& url, const std::string& body) {
    const auto answer = http::post(url, "req=" + http::escape(body), kLargestReplyBytes);
    return answer ? answer->body : "";
}

}  // namespace ZMP
