#include "game/app/platform/zamCurl.h"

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

void zamCurl::executeMsg(const ZZNETMSG& message) { requestToSever(message.procedure, message.body, message.context); }

void zamCurl::requestToSever(int procedure, const std::string& body, void* context) {
    const char* name = zamSsl::getProcedureName(procedure);
    zamSsl::sharedZZSsl()->insertMsgQueue({procedure, name ? postDataToProcedure(name, body) : "", context});
}

std::string zamCurl::postDataToProcedure(const char* procedureName, const std::string& body) {
    return postDataToUrl(engine::format("%s/%s.php", appConfig().platformServerUrl, procedureName), body);
}

std::string zamCurl::postDataToUrl(const std::string& url, const std::string& body) {
    const auto answer = http::post(url, "req=" + http::escape(body), kLargestReplyBytes);
    return answer ? answer->body : "";
}

}  // namespace ZMP
