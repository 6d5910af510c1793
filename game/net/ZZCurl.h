// The transport: one worker thread that posts the queued requests, one at a time and in order, and hands each reply
// to the reply queue. The main thread never waits for the network unless the ring is full.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "engine/Clock.h"
#include "game/net/Endpoint.h"

// Told the bytes received so far and the bytes expected, on the worker thread.
using DownloadProgress = std::function<void(double received, double expected)>;

// One queued job.
struct ZZNETMSG {
    struct Request {
        Endpoint endpoint;
        std::string body;
        RequestId context;
    };
    struct Download {
        std::string urlBase;
        std::string file;
        std::string path;
    };

    std::variant<std::monostate, Request, Download> job;
    // The reply reaches the game in the order in which the requests were queued.
    engine::Clock::Ticket ticket{engine::Clock::Ticket::Kind::Reply};
};

// The bytes that a transfer received; nothing when no connection could be made.
using ZZPHPRET = std::optional<std::string>;

class ZZCurl {
public:
    static constexpr std::size_t kRingSize = 300;
    // A longer reply is delivered as an empty one.
    static constexpr std::size_t kMaxReplyBytes = 102400;
    static constexpr int kAttempts = 4;
    static constexpr int kSecondsBetweenAttempts = 6;
    // How long a transfer may move no byte before the attempt counts as failed. Four stalled attempts and their
    // pauses end before the game scene's two-minute watchdog does.
    static constexpr std::chrono::seconds kStallLimit{20};

    enum class DownloadResult { Done = 0, NameTooLong = 1, PathTooLong = 2, NoFile = 3, Failed = 5 };

    // The first call starts the worker.
    static ZZCurl* sharedZZCurl();
    ~ZZCurl();
    // Stops the worker, abandoning what is still queued.
    void kill();

    void setStallLimit(std::chrono::milliseconds limit) { m_stallLimit = limit; }

    // False when the ring was full, so that the caller had to carry out the oldest job first.
    bool requestToSeverAsync(Endpoint endpoint, std::string body, RequestId context);
    bool insertMsgQueue(ZZNETMSG message);
    // Nothing is queued or under way.
    bool isIdle();

    // These block until the last attempt has ended. Without a body the request is a GET.
    ZZPHPRET postDataToProcedure(const std::string& procedureName, const std::string& body);
    ZZPHPRET postDataToUrl(const std::string& url, const std::optional<std::string>& body = std::nullopt);
    // The text at that address, without its last line feed.
    ZZPHPRET downloadFromUrlToMemory(const std::string& url);

    // Fetches urlBase + file to the same relative place under `path`, and unpacks it there if it is an archive.
    void downloadDataFromWebAndSaveAsync(const std::string& urlBase, const std::string& file, DownloadProgress progress,
                                         const std::string& path);
    DownloadResult downloadDataFromWebToMobileMachine(const std::string& urlBase, const std::string& file,
                                                      const std::string& path, bool unzip, bool withProgress);
    bool downloadFromUrl(const std::string& url, const std::string& directory, const std::string& name,
                         const std::string& subdirectory, bool withProgress);
    void setProgressObj(DownloadProgress progress);
    // Pictures are written with the ending ".zam". False when an entry cannot be read or would leave the directory.
    static bool unzipZamResourceFile(const std::string& zipName, const std::string& directory);
    static std::string binToHexaStr(const std::string& bytes);

private:
    ZZCurl();

    void start();
    void runThread();
    void executeOldest();
    ZZNETMSG extractMsgQueue();
    void executeMsg(const ZZNETMSG& message);
    void requestToSever(const ZZNETMSG::Request& request, const engine::Clock::Ticket& ticket);
    void downloadDataFromWebAndSave(const ZZNETMSG::Download& download);
    bool existSameDownLoadQueue(const std::string& urlBase);
    void waitBeforeRetry();
    void updateClockHold();

    std::thread m_worker;
    std::atomic<bool> m_isRunning = false;
    std::atomic<std::chrono::milliseconds> m_stallLimit{kStallLimit};
    // Held from taking a job until its reply is queued, so that replies keep their order whichever thread posts.
    std::mutex m_jobMutex;

    std::mutex m_ringMutex;  // guards all that follows
    std::condition_variable m_changed;
    std::array<ZZNETMSG, kRingSize> m_ring;
    std::size_t m_readIndex = 0;
    std::size_t m_queued = 0;
    bool m_hasJob = false;
    bool m_isWaitingToRetry = false;
    std::optional<engine::Clock::Hold> m_clockHold;
    DownloadProgress m_progress;
};
