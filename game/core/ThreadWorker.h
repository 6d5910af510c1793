// A background job, and the list that finishes such jobs on the main thread.
#pragma once

#include "engine/Clock.h"

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

class ThreadWorker {
public:
    enum class State { Idle, Failed, Running, Finished };

    virtual ~ThreadWorker() { join(); }

    /// The job, on the worker's own thread.
    virtual void run() = 0;
    /// On the main thread, after run() has returned.
    virtual void end() {}

    bool start();
    /// Waits for the thread, if there is one.
    void join();
    bool isRun() const { return getState() == State::Running; }
    State getState() const { return m_state->load(std::memory_order_acquire); }

    void doNotCheckDownLoad() { m_checkDownload = false; }
    bool getCheckDownVar() const { return m_checkDownload; }

protected:
    /// For fields that both threads touch while the job runs.
    std::mutex m_mutex;
    /// Set by downloads that count towards the patch manager's download check.
    bool m_checkDownload = false;

private:
    void threadWorkerUpdate(engine::Clock::Hold);

    std::thread m_thread;
    // Shared with the result that the clock hands over, which may come after the worker is gone.
    std::shared_ptr<std::atomic<State>> m_state = std::make_shared<std::atomic<State>>(State::Idle);
};

class ThreadWorkerManager {
public:
    /// Waits for the workers that still run.
    virtual ~ThreadWorkerManager();

    /// Called on the main thread for each finished worker, after its end() and before it is deleted.
    virtual void thredWorkerEnd(ThreadWorker*) {}

    /// Takes the worker over, started or not, and returns it.
    ThreadWorker* thredWorkerAdd(std::unique_ptr<ThreadWorker> worker);
    /// The owner's per-frame poll.
    void updateThread();
    /// Takes every listed worker out of the download check; returns how many are listed.
    int resetDownloadCountCheck();
    int workerCount() const { return static_cast<int>(m_workers.size()); }

private:
    std::list<std::unique_ptr<ThreadWorker>> m_workers;
};

class CheckoutEventWorker : public ThreadWorker {
public:
    void run() override {}
};
