/*
 * Runs a ring of jobs through a single worker thread. A caller queues a message; the worker takes
 * the oldest, posts it with retries and passes the reply through the message's ticket to the reply
 * queue. When the ring is full, the caller carries out the oldest job itself under the same job
 * lock, so the order holds. m_jobMutex is taken before m_ringMutex, and the ring lock is not held
 * during a transfer.
 */
#include "game/net/ZZCurl.h"

#include <chrono>
#include <utility>

#include "engine/Log.h"
#include "game/core/AppConfig.h"
#include "game/net/CurlTransfer.h"
#include "game/net/ZZSsl.h"

using engine::Clock;
using engine::logLine;

ZZCurl* ZZCurl::sharedZZCurl() {
    static ZZCurl sender;
    return &sender;
}

ZZCurl::ZZCurl() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    start();
}

ZZCurl::~ZZCurl() { kill(); }

void ZZCurl::start() {
    // Set before the thread starts, or runThread could find it false and return at once.
    m_isRunning = true;
    m_worker = std::thread(&ZZCurl::runThread, this);
}

void ZZCurl::kill() {
    {
        // The flag changes under the lock so that the worker cannot check it and then miss the
        // notification.
        const std::scoped_lock lock(m_ringMutex);
        m_isRunning = false;
        updateClockHold();
    }
    m_changed.notify_all();
    if (m_worker.joinable()) m_worker.join();
}

// A body goes out whole, however long: a layout save can pass 20 KB, and an emptied body would lose it.
bool ZZCurl::requestToSeverAsync(Endpoint endpoint, std::string body, RequestId context) {
    return insertMsgQueue({ZZNETMSG::Request{endpoint, std::move(body), context}});
}

bool ZZCurl::insertMsgQueue(ZZNETMSG message) {
    logLine("insertMsgQueue start");
    std::unique_lock lock(m_ringMutex);
    const bool hasRoom = m_queued < kRingSize;
    // The lock is dropped during the transfer, so another caller may fill the freed slot first;
    // hence a loop.
    while (m_queued == kRingSize) {
        lock.unlock();
        logLine("insertMsgQueue: the ring is full");
        executeOldest();
        lock.lock();
    }
    // The slot after the newest: with m_readIndex 298 and 5 queued, (298 + 5) % 300 is 3.
    m_ring[(m_readIndex + m_queued++) % kRingSize] = std::move(message);
    updateClockHold();
    m_changed.notify_all();
    lock.unlock();
    logLine("insertMsgQueue end: %s", hasRoom ? "queued" : "queued after carrying out the oldest job");
    return hasRoom;
}

bool ZZCurl::isIdle() {
    const std::scoped_lock lock(m_ringMutex);
    return m_queued == 0 && !m_hasJob;
}

void ZZCurl::runThread() {
    std::unique_lock lock(m_ringMutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_queued > 0 || !m_isRunning; });
        if (!m_isRunning) return;
        lock.unlock();
        executeOldest();
        lock.lock();
    }
}

void ZZCurl::executeOldest() {
    const std::scoped_lock oneAtATime(m_jobMutex);
    executeMsg(extractMsgQueue());
    const std::scoped_lock lock(m_ringMutex);
    m_hasJob = false;
    updateClockHold();
}

ZZNETMSG ZZCurl::extractMsgQueue() {
    const std::scoped_lock lock(m_ringMutex);
    if (m_queued == 0) return {};
    // The slot is emptied because existSameDownLoadQueue scans the whole ring, used or not.
    ZZNETMSG message = std::exchange(m_ring[m_readIndex], {});
    m_readIndex = (m_readIndex + 1) % kRingSize;
    --m_queued;
    // Set under the same lock as the count, or isIdle could report idle between the two.
    m_hasJob = true;
    return message;
}

void ZZCurl::executeMsg(const ZZNETMSG& message) {
    if (const auto* request = std::get_if<ZZNETMSG::Request>(&message.job)) requestToSever(*request, message.ticket);
    if (const auto* download = std::get_if<ZZNETMSG::Download>(&message.job)) downloadDataFromWebAndSave(*download);
}

// Game time must not run ahead of a real transfer, but the pause between two attempts is game time.
void ZZCurl::updateClockHold() {
    if (!m_isRunning || m_isWaitingToRetry || (m_queued == 0 && !m_hasJob)) {
        m_clockHold.reset();
    } else if (!m_clockHold) {
        m_clockHold.emplace();
    }
}

void ZZCurl::requestToSever(const ZZNETMSG::Request& request, const Clock::Ticket& ticket) {
    const char* procedureName = ZZSsl::getProcedureName(request.endpoint);
    if (!procedureName) return;
    // No reply is queued when no connection was made or the transport stopped; an empty string is
    // queued, and ZZSsl reports it as an error.
    if (ZZPHPRET reply = postDataToProcedure(procedureName, request.body)) {
        ticket.handOver([reply = ZZSSLMSG{request.endpoint, std::move(*reply), request.context}] {
            ZZSsl::sharedZZSsl()->insertMsgQueue(reply);
        });
    }
}

ZZPHPRET ZZCurl::postDataToProcedure(const std::string& procedureName, const std::string& body) {
    return postDataToUrl(engine::format("%s/%s.php", appConfig().gameServerUrl, procedureName), body);
}

ZZPHPRET ZZCurl::postDataToUrl(const std::string& url, const std::optional<std::string>& body) {
    CurlTransfer transfer(url, m_stallLimit, m_isRunning);
    if (!transfer) return std::nullopt;
    if (body) transfer.post(*body);
    logLine("postDataToUrl %s", url);

    for (int attempt = 1;; ++attempt) {
        std::string received;
        const CURLcode result = transfer.perform([&received](std::string_view bytes) {
            received += bytes;
            return received.size() <= kMaxReplyBytes;
        });
        if (result == CURLE_OK) return received;
        // The server has carried out a request whose reply was too long: asking again would repeat it.
        if (result == CURLE_WRITE_ERROR) return std::string();
        // After the fourth attempt, and thus three pauses, a failed connection gives nothing;
        // other failures give whatever bytes arrived, perhaps none.
        if (attempt == kAttempts) return result == CURLE_COULDNT_CONNECT ? ZZPHPRET() : received;
        logLine("postDataToUrl: %s, retry %d", curl_easy_strerror(result), attempt);
        waitBeforeRetry();
        if (!m_isRunning) return std::nullopt;
    }
}

// By the game's clock, or by the real one while the thread that drives the game's is the one waiting here.
void ZZCurl::waitBeforeRetry() {
    using namespace std::chrono;
    constexpr milliseconds kPollInterval{2};
    const double gameDeadline = Clock::now() + kSecondsBetweenAttempts;
    const auto realDeadline = steady_clock::now() + seconds(kSecondsBetweenAttempts);
    const Clock::Alarm resume(gameDeadline);

    std::unique_lock lock(m_ringMutex);
    // Lets updateClockHold release the hold, which would otherwise last through the pause of a
    // queued job, as m_hasJob is still set.
    m_isWaitingToRetry = true;
    updateClockHold();
    while (m_isRunning && Clock::now() < gameDeadline && steady_clock::now() < realDeadline) {
        // A new job or kill also wakes this wait early, so the loop checks its conditions again.
        // The short poll is there for game time, whose progress does not notify m_changed.
        m_changed.wait_for(lock, kPollInterval);
    }
    m_isWaitingToRetry = false;
    updateClockHold();
}
