// Posts requests to the platform server, one after the other, on a worker thread. The replies go to ZMP::zamSsl.
#pragma once

#include "engine/Clock.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace ZMP {

inline constexpr int kLiveProcedure = 0;

struct ZZNETMSG {
    int procedure = 0;
    std::string body;
    void* context = nullptr;
    engine::Clock::Hold hold;
};

class zamCurl {
public:
    static zamCurl* sharedZZCurl();

    // False when the queue was full, and its oldest request was first sent on the caller's thread.
    bool requestToSeverAsync(int procedure, const std::string& body, void* context);
    // Blocks for the transfer, and queues the reply: an empty one when none came.
    static void requestToSever(int procedure, const std::string& body, void* context);
    static std::string postDataToProcedure(const char* procedureName, const std::string& body);
    static std::string postDataToUrl(const std::string& url, const std::string& body);

    void start();
    void kill() { m_thread = {}; }

private:
    bool insertMsgQueue(ZZNETMSG message);
    // Waits for a message; nothing once the thread is to stop.
    std::optional<ZZNETMSG> extractMsgQueue(const std::stop_token& stop);
    static void executeMsg(const ZZNETMSG& message);
    void runThread(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_queued;
    std::deque<ZZNETMSG> m_queue;
    std::jthread m_thread;
};

}  // namespace ZMP
