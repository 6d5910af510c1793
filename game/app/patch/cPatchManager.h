// Keeps the files directory up to date with the content server: the patch run before each login, and single files
// on demand during play. Main thread only; its owner of the moment polls it with updateThread() every frame.
#pragma once

#include "game/core/Engine.h"
#include "game/core/ThreadWorker.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

class cPatchDownloadWorker;

enum ePatch_State : int {
    ePatchState_None = 0,
    ePatchState_Download_Clientinfo = 1,
    ePatchState_EventNotic = 2,
    ePatchState_VersionCheck = 3,
    ePatchState_Download_FileList = 4,
    ePatchState_DownLoad_Filse = 5,
    ePatchState_Download_SyncData = 6,    // the files that the game layer waits for
    ePatchState_Download_NonSyncData = 7, // single files during play
    ePatchState_Download_NewUser = 8,
    ePatchState_Download_Failed = 9,
    ePatchState_Download_Complete = 10,
    ePatchState_PatchDone = 11,
    ePatchState_PatchFailed = 12,
    ePatchState_Download_Notice = 16,
};

// Called on the requester with the name of the file that arrived, as an engine string.
using DownloadCallback = void (Object::*)(Object*);

// One line of the download list.
struct tResouceFileInfo {
    std::string file;
    std::string directory;
    uint32_t crc = 0;
};

// One caller's request for one file.
struct tReserveDownRes {
    Object* target = nullptr;
    DownloadCallback callback = nullptr;
    std::string file;
    std::string directory;
    std::string key;
};

class cPatchManager : public Object, public ThreadWorkerManager {
public:
    static cPatchManager* GetInstance();

    void preparePatch(); // starts the title scene's patch run
    void changeState(ePatch_State state);
    void stopDownloadPatchData();
    void removeAllPatchLocalData();

    // Requests a listed file. A `sync` request waits for the next state that starts the queue.
    void addDownloadFile(const std::string& directory, const std::string& file, bool sync, Object* target = nullptr,
                         DownloadCallback callback = nullptr);
    uint32_t getCRC(const std::string& directory, const std::string& file) const; // 0 when not listed
    bool isExistDownloadList(const std::string& key) const;                       // already queued or downloading
    void removeReserveDownload(Object* target); // its downloads go on, but it is not called back
    void removeAllReserveDownload();
    void resetDownloadCountCheck();

    int remaining() const { return m_remaining; }
    int totalCount() const { return m_totalCount; }
    const std::string& statusText() const { return m_statusText; }

private:
    int m_remaining = 0;
    int m_totalCount = 0;
    std::string m_statusText = "Wait";
};
