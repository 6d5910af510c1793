// The patch manager's queue, its workers and the callers who wait for a file.
#include "game/app/patch/cPatchDownloadWorker.h"
#include "game/app/patch/cPatchManager.h"
#include "game/core/AppConfig.h"

namespace {

constexpr int kMaxWorkers = 30;
constexpr const char* kRemoteFolder = "/patch_new";

std::string keyOf(const std::string& directory, const std::string& file) { return directory + "/" + file; }

}  // namespace

void cPatchManager::addDownloadFile(const std::string& directory, const std::string& file, bool sync, Object* target,
                                    std::function<void()> callback) {
    const std::string key = keyOf(directory, file);
    if (!m_downloadList.contains(key)) {
        logLine("download list not is match filse %s", key);
        // Nothing can bring a file that the list does not hold: the content lacks it. Before a patch there is no list.
        if (!m_downloadList.empty()) files().reportMissing(key);
        return;
    }

    const bool isNew = !isExistDownloadList(key);
    const auto isSameRequest = [&](const tReserveDownRes& reserve) {
        return reserve.key == key && reserve.livingTarget == target &&
               reserve.callback.target_type() == callback.target_type();
    };
    if (std::ranges::none_of(m_reserves, isSameRequest))
        m_reserves.push_back({key, target, target, std::move(callback)});
    if (!isNew) return;
    m_queue.push_back(key);
    if (sync || !m_onDemandReady) return;
    // Leaving a batch that the game layer waits for would leave it waiting for ever, so the file joins that batch.
    const bool gameWaits =
        m_currentState == ePatchState_Download_SyncData || m_currentState == ePatchState_Download_NewUser;
    gameWaits ? downloadQueue() : changeState(ePatchState_Download_NonSyncData);
}

std::uint32_t cPatchManager::getCRC(const std::string& directory, const std::string& file) const {
    const auto listed = m_downloadList.find(keyOf(directory, file));
    return listed == m_downloadList.end() ? 0 : listed->second.crc;
}

bool cPatchManager::isExistDownloadList(const std::string& key) const {
    return std::ranges::find(m_reserves, key, &tReserveDownRes::key) != m_reserves.end();
}

void cPatchManager::removeReserveDownload(Object* target) {
    for (tReserveDownRes& reserve : m_reserves)
        if (reserve.target == target) reserve = {reserve.key, nullptr, nullptr, nullptr};
}

void cPatchManager::removeAllReserveDownload() {
    m_reserves.clear();
    m_onDemandReady = false;
    m_currentState = ePatchState_None;
}

void cPatchManager::resetDownloadCountCheck() {
    m_queue.clear();
    m_countedWorkers = 0;
    ThreadWorkerManager::resetDownloadCountCheck();
}

bool cPatchManager::startWorker(const std::string& url, const std::string& localPath,
                                std::optional<std::uint32_t> crc) {
    auto worker = std::make_unique<cPatchDownloadWorker>();
    if (!worker->startDownload(url, localPath, crc)) return false;
    thredWorkerAdd(std::move(worker));
    ++m_countedWorkers;
    return true;
}

void cPatchManager::downloadDirect(const std::string& url, const std::string& localPath) {
    if (!startWorker(url, localPath, std::nullopt)) changeState(ePatchState_PatchFailed);
}

void cPatchManager::downloadQueue() {
    while (workerCount() < kMaxWorkers && !m_queue.empty()) {
        const std::string key = std::move(m_queue.front());
        m_queue.pop_front();
        if (startWorker(appConfig().contentServerUrl + kRemoteFolder + key, key, m_downloadList[key].crc)) continue;
        m_anyFailed = true;
        --m_remaining;
        removeReserveDownloadList(key);
    }
}

void cPatchManager::thredWorkerEnd(ThreadWorker* finished) {
    const auto* worker = static_cast<cPatchDownloadWorker*>(finished);
    // A worker left over from before a reset has no say in the state that has begun since.
    if (worker->getCheckDownVar()) {
        --m_countedWorkers;
        --m_remaining;
        removeReserveDownloadList(worker->localPath());
        updateProc(worker);
    }
    downloadQueue();
}

// The reserves stay listed while their callbacks run, so a callback that finds its file still missing does not
// start the same download over and over.
void cPatchManager::removeReserveDownloadList(const std::string& key) {
    m_statusText = key;
    const auto isWaiting = [&](const tReserveDownRes& reserve) { return reserve.key == key && !reserve.called; };
    for (auto next = m_reserves.begin(); (next = std::ranges::find_if(m_reserves, isWaiting)) != m_reserves.end();) {
        next->called = true;
        const Ref<Object> target = next->livingTarget.get();
        const std::function<void()> callback = next->callback;
        if (callback && (target || !next->target)) callback();
    }
    m_reserves.remove_if([&](const tReserveDownRes& reserve) { return reserve.key == key; });
}
