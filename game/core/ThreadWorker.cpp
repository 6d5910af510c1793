#include "game/core/ThreadWorker.h"

#include <algorithm>
#include <system_error>

bool ThreadWorker::start() {
    // Set before the thread exists: a fast job would otherwise have its finished state overwritten.
    *m_state = State::Running;
    try {
        m_thread = std::thread(&ThreadWorker::threadWorkerUpdate, this, engine::Clock::Hold());
    } catch (const std::system_error&) {
        *m_state = State::Failed;
        return false;
    }
    return true;
}

void ThreadWorker::join() {
    if (m_thread.joinable()) m_thread.join();
}

void ThreadWorker::threadWorkerUpdate(engine::Clock::Hold hold) {
    run();
    hold.handOver([state = m_state] { state->store(State::Finished, std::memory_order_release); });
}

ThreadWorkerManager::~ThreadWorkerManager() {
    // While the workers are still whole: a base destructor would wait too late for a job that uses its own fields.
    for (const auto& worker : m_workers) worker->join();
}

ThreadWorker* ThreadWorkerManager::thredWorkerAdd(std::unique_ptr<ThreadWorker> worker) {
    return m_workers.emplace_back(std::move(worker)).get();
}

void ThreadWorkerManager::updateThread() {
    for (auto next = m_workers.begin(); next != m_workers.end();) {
        const ThreadWorker::State state = (*next)->getState();
        if (state != ThreadWorker::State::Finished && state != ThreadWorker::State::Failed) {
            ++next;
            continue;
        }
        const std::unique_ptr<ThreadWorker> worker = std::move(*next);
        next = m_workers.erase(next);
        worker->join();
        if (state == ThreadWorker::State::Finished) {
            worker->end();
            thredWorkerEnd(worker.get());
        }
    }
}

int ThreadWorkerManager::resetDownloadCountCheck() {
    for (const auto& worker : m_workers) worker->doNotCheckDownLoad();
    return workerCount();
}
