// Posts requests to the platform server, one after the other, on a worker thread. The replies go to ZMP::zamSsl.
#pragma once

#include "engine/Clock.h"
#include "game/app/platform/zamSsl.h"

#include <condition_variable>
#include <cstdio>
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
    // A GET of the address; none when no whole answer came.
    static std::optional<std::string> postDataToUrl(const std::string& url);
    // A transfer into an open file: the number of items written.
    static size_t write_file(const void* data, size_t size, size_t count, std::FILE* file);
    // Each byte as two upper-case hexadecimal digits, into a buffer of 1024 bytes that it clears first. A source
    // whose digits would not fit leaves the buffer empty.
    static void binToHexaStr(char* destination, const unsigned char* source, size_t length);

    void start();
    void kill() { m_thread = {}; }

private:
    bool insertMsgQueue(ZZNETMSG message);
    // Waits for a message; nothing once the thread is to stop.
    std::optional<ZZNETMSG> extractMsgQueue(const std::stop_token& stop);
    static void executeMsg(const ZZNETMSG& message);
    static ZZSSLMSG replyTo(int procedure, const std::string& body, void* context);
    void runThread(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_queued;
    std::deque<ZZNETMSG> m_queue;
    std::jthread m_thread;
};

}  // namespace ZMP
