// Keeps the files directory up to date with the content server: the patch run before each login, and single files
// on demand during play. Main thread only.
#pragma once

#include "game/core/Engine.h"
#include "game/core/ThreadWorker.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>

class cPatchDownloadWorker;

enum ePatch_State : int {
    ePatchState_None = 0,
    ePatchState_Download_Clientinfo = 1,
    ePatchState_EventNotic = 2,
    ePatchState_VersionCheck = 3,
    ePatchState_Download_FileList = 4,
    ePatchState_DownLoad_Filse = 5,
    ePatchState_Download_SyncData = 6,     // the files that the game layer waits for
    ePatchState_Download_NonSyncData = 7,  // single files during play
    ePatchState_Download_NewUser = 8,
    ePatchState_Download_Failed = 9,
    ePatchState_Download_Complete = 10,
    ePatchState_PatchDone = 11,
    ePatchState_PatchFailed = 12,
    ePatchState_Unzip_Complete = 14,  // the resources have been extracted
    ePatchState_Unzip_Failed = 15,
    ePatchState_Download_Notice = 16,
};

// Which flash-information file the phone needs.
enum eFlashInfo : int { eFlashInfo_Common = 0, eFlashInfo_Galaxy = 1, eFlashInfo_Galaxy3 = 2 };

class UnzipUtil;

// One line of the download list.
struct tResouceFileInfo {
    std::string file;
    std::string directory;
    std::uint32_t crc = 0;
};

// One caller's request for one file.
struct tReserveDownRes {
    std::string key;  // directory + "/" + file
    Object* target = nullptr;
    Weak<Object> livingTarget;
    std::function<void()> callback;
    bool called = false;
};

class cPatchManager : public Object, public ThreadWorkerManager {
public:
    static cPatchManager* GetInstance();

    void preparePatch();  // starts the title scene's patch run
    void changeState(ePatch_State state);
    ePatch_State currentState() const { return m_currentState; }
    void stopDownloadPatchData();
    void removeAllPatchLocalData();

    // Requests a listed file. A `sync` request waits for the next state that starts the queue. The callback runs when
    // the download has ended, well or not, unless its target has died; asking twice from one place counts once.
    void addDownloadFile(const std::string& directory, const std::string& file, bool sync, Object* target = nullptr,
                         std::function<void()> callback = {});
    void setDownloadList(std::map<std::string, tResouceFileInfo> list) { m_downloadList = std::move(list); }
    std::uint32_t getCRC(const std::string& directory, const std::string& file) const;  // 0 when not listed
    bool isExistDownloadList(const std::string& key) const;                             // queued or downloading
    void removeReserveDownload(Object* target);  // its downloads go on, but it is not called back
    void removeAllReserveDownload();
    void resetDownloadCountCheck();

    int remaining() const { return m_remaining; }
    int totalCount() const { return m_totalCount; }
    const std::string& statusText() const { return m_statusText; }

    void thredWorkerEnd(ThreadWorker* worker) override;

    // ---- Spare operations, which the patch run does not call

    // Checks the split animation layer's parts against the list and requests what is needed; with `repair`, only
    // the damaged parts. True when nothing had to be requested.
    bool checkAnidataLayer(bool repair);
    // Deletes the numbered files dir/name.001, .002 ... up to the first that is missing.
    void clearSplitFiles(const std::string& directory, const std::string& name);
    // A folder and all below it; -1 when it cannot be opened.
    static int removeDir(const std::string& path);
    void removePlistAllFiles();
    static eFlashInfo checkPhoneModel();
    static std::string getFlashInfo();
    void outputDebugInfo() const;
    // Drops every loaded table and reads them all again.
    static void loadPlist();
    void downloadFailed() { changeState(ePatchState_Download_Failed); }
    void UnzipProcessCallback(Object* sender);

private:
    cPatchManager();
    void update() { updateThread(); }
    void releasePatch();

    // The states: cPatchManager.cpp
    void enter(ePatch_State state);
    void updateProc(const cPatchDownloadWorker* worker);  // null for a step that needed no download
    void startBatch();
    void finishBatch();
    void checkClientInfo(bool fetched);
    bool checkPatchVersion();
    bool checkDownloadList();
    static bool checkDefaultDownloadFiles();
    void requestNoticeImages();
    void loadTablesAndSaveVersion();

    // The downloads: cPatchManagerDownloads.cpp
    void downloadDirect(const std::string& url, const std::string& localPath);
    void downloadQueue();
    bool startWorker(const std::string& url, const std::string& localPath, std::optional<std::uint32_t> crc);
    void removeReserveDownloadList(const std::string& key);
    bool isIdle() const { return m_queue.empty() && m_countedWorkers == 0; }

    bool m_needPatch = false;
    bool m_onDemandReady = false;
    bool m_anyFailed = false;  // in the current batch
    int m_installedVersion = 0;
    int m_remaining = 0;
    int m_totalCount = 0;
    int m_countedWorkers = 0;
    ePatch_State m_currentState = ePatchState_None;
    ePatch_State m_nextState = ePatchState_None;
    std::list<tReserveDownRes> m_reserves;
    std::deque<std::string> m_queue;
    std::map<std::string, tResouceFileInfo> m_downloadList;
    std::string m_statusText = "Wait";
};
