// The states of a patch run. The queue and its workers are in cPatchManagerDownloads.cpp.
#include "game/app/patch/cPatchManager.h"

#include "game/app/patch/PatchFiles.h"
#include "game/app/patch/cPatchDownloadWorker.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/app/title/MenuScene.h"
#include "game/app/title/TodaysNotices.h"
#include "game/core/AppConfig.h"
#include "game/core/ZamUtility.h"
#include "game/core/cZamPlistManager.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/scene/GameScene.h"
#include "game/ui/PopupManager.h"

#include <filesystem>

namespace {

constexpr const char* kPatchFolder = "/patch";
constexpr const char* kClientInfoFile = "/patch/clientinfo.txt";
constexpr const char* kVersionFile = "/patch/patchversion.txt";
constexpr const char* kListArchive = "/patch/downloadlist.zip";
constexpr const char* kListFile = "/patch/downloadlist.txt";
constexpr const char* kFlashInfoFile = "/patch/flash_info.txt";

// loadTablesAndSaveVersion sets this flag to true, so true means that a patch version has been
// saved; preparePatch reads the number only then.
constexpr const char* kFirstLaunchKey = "FirstLaunch";
constexpr const char* kPatchVersionKey = "PatchVersion";

enum ClientInfoSlot { AccessMode = 0, AllowedAccounts = 3, LeastClientVersion = 4 };
constexpr int kListedAccountsOnly = 1;

const std::map<ePatch_State, const char*> kStateNames = {
    {ePatchState_None, "ePatchState_None"},
    {ePatchState_Download_Clientinfo, "ePatchState_Download_Clientinfo"},
    {ePatchState_EventNotic, "ePatchState_EventNotic"},
    {ePatchState_VersionCheck, "ePatchState_VersionCheck"},
    {ePatchState_Download_FileList, "ePatchState_Download_FileList"},
    {ePatchState_DownLoad_Filse, "ePatchState_DownLoad_Filse"},
    {ePatchState_Download_SyncData, "ePatchState_Download_SyncData"},
    {ePatchState_Download_NonSyncData, "ePatchState_Download_NonSyncData"},
    {ePatchState_Download_NewUser, "ePatchState_Download_NewUser"},
    {ePatchState_Download_Failed, "ePatchState_Download_Failed"},
    {ePatchState_Download_Complete, "ePatchState_Download_Complete"},
    {ePatchState_PatchDone, "ePatchState_PatchDone"},
    {ePatchState_PatchFailed, "ePatchState_PatchFailed"},
    {ePatchState_Download_Notice, "ePatchState_Download_Notice"},
};

std::string local(const std::string& path) { return PATH_ANDROID_NOS_RESOURCE() + path; }
std::string readLocal(const char* path) { return readFile(local(path)).value_or(""); }

bool existsLocally(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(local(path), ignored);
}

void removeLocal(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(local(path), ignored);
}

void makeFolder(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
}

MenuScene* title() { return ZMPManagerAndroid::getInstance()->getMenuScene(); }

bool isListedAccount(const std::string& accounts) {
    return std::ranges::count(splitText(accounts, ","), QmSocialUserData::sharedQmSocialUserData()->getSocialID()) > 0;
}

// Joins the digits by dropping the dots, so 1.2.3 becomes 123; the least version in the client
// information has to be written in that form.
int clientVersionNumber() {
    return leadingInt(replaceAll(ZMPManagerAndroid::getInstance()->getClientVersion(), ".", ""));
}

}  // namespace

cPatchManager* cPatchManager::GetInstance() {
    static auto* const instance = new cPatchManager;
    return instance;
}

cPatchManager::cPatchManager() { scheduler().schedule(this, &cPatchManager::update); }

// releasePatch zeroes m_installedVersion, so the saved number is read after it. Without a saved
// one it stays 0, and a server version from 1 up counts as newer. The folders are made before the
// first state starts a download.
void cPatchManager::preparePatch() {
    logLine("------start---preparePatch------");
    releasePatch();
    logLine("---RootPath=[%s]", PATH_ANDROID_NOS_RESOURCE());
    makeFolder(ZMPManagerAndroid::getInstance()->getPicUrl());
    for (const std::string& folder : patch::localFolders()) makeFolder(local(folder));
    if (settings().getBool(kFirstLaunchKey)) m_installedVersion = settings().getInt(kPatchVersionKey);
    changeState(ePatchState_Download_Clientinfo);
}

void cPatchManager::releasePatch() {
    m_reserves.clear();
    resetDownloadCountCheck();
    m_downloadList.clear();
    m_needPatch = m_onDemandReady = false;
    m_installedVersion = m_remaining = 0;
}

void cPatchManager::stopDownloadPatchData() {
    m_currentState = m_nextState = ePatchState_None;
    releasePatch();
}

// Animations are deleted by name, which leaves other files in their folder alone, while the table
// and notice folders go whole and are made again empty. The version in the settings stays, so it
// is the search for the required tables in checkPatchVersion that can still call for a full patch.
void cPatchManager::removeAllPatchLocalData() {
    const patch::FileSet animations = patch::animations();
    for (const std::string& name : animations.names) removeLocal(animations.folder + ("/" + name));
    removeLocal(kPatchFolder);
    for (const char* folder : {patch::kTableFolder, patch::kNoticeFolder}) {
        removeLocal(folder);
        makeFolder(local(folder));
    }
    logLine("repatch delete directory");
}

// Runs nested: a state that needs no download moves on inside enter, so changeState can be called
// again before this call logs its end. For ePatchState_None only m_nextState changes and the
// current state goes on.
void cPatchManager::changeState(ePatch_State state) {
    logLine("cPatchManager::changeState(%d) start", state);
    logLine("PATCH STATE : %d", state);
    if (kStateNames.contains(state)) logLine("PATCH STATE : %d - %s", state, kStateNames.at(state));
    m_nextState = state;
    if (state != ePatchState_None) {
        m_currentState = state;
        enter(state);
    }
    logLine("cPatchManager::changeState() end");
}

// Starts the work of a state. One that downloads returns and goes on in updateProc when a worker
// ends; one with nothing to fetch reaches updateProc within this call.
void cPatchManager::enter(ePatch_State state) {
    const std::string& server = appConfig().contentServerUrl;
    switch (state) {
        case ePatchState_Download_Clientinfo:
            if (title()) title()->UpdateLoadingGauge(1);
            return downloadDirect(server + "/clientinfo.txt", kClientInfoFile);
        case ePatchState_VersionCheck: return downloadDirect(server + kVersionFile, kVersionFile);
        case ePatchState_Download_FileList:
            // checkPatchVersion deletes the cached list when the server has a newer version, so a
            // list found here is not outdated and is used again if its CRC holds.
            if (!existsLocally(kListFile)) return downloadDirect(server + kListArchive, kListArchive);
            if (ZamUtility::checkDownloadListCRC(kPatchFolder, "downloadlist.txt")) return updateProc(nullptr);
            // A damaged list is fetched again; its arrival completes the state as usual.
            ZamUtility::isExistFileDelete(kPatchFolder, "downloadlist.txt");
            downloadDirect(server + kListArchive, kListArchive);
            if (title()) title()->showPopupFaildDownlist();
            return;
        case ePatchState_DownLoad_Filse:
            m_remaining = m_totalCount = static_cast<int>(m_queue.size());
            if (title()) title()->setDownloadFileCountInfo();
            return startBatch();
        case ePatchState_Download_SyncData:
        case ePatchState_Download_NewUser: return startBatch();
        // No batch here: updateProc has no case for this state, so single files end in
        // thredWorkerEnd without finishBatch.
        case ePatchState_Download_NonSyncData: return downloadQueue();
        case ePatchState_Download_Notice:
            // The version is saved before the notice images are fetched, so a failure among them
            // does not bring the whole patch back at the next start.
            loadTablesAndSaveVersion();
            requestNoticeImages();
            return startBatch();
        case ePatchState_PatchDone:
            loadTablesAndSaveVersion();
            m_needPatch = false;
            m_remaining = 0;
            return MenuScene::showIfPresent(eMENU_UI_PATCH_DONE);
        case ePatchState_PatchFailed: return MenuScene::showIfPresent(eMENU_POPUP_PATCH_FAILED);
        case ePatchState_Download_Failed:
            if (title()) return title()->showUiforVSP(eMENU_POPUP_PATCH_FAILED);
            if (ZamUtility::getGameLayer()) showSystemPopup(SystemPopup::DownloadFailed);
            return;
        case ePatchState_Unzip_Complete: return MenuScene::showIfPresent(eMENU_UI_PATCH_DONE);
        default: return;
    }
}

void cPatchManager::updateProc(const cPatchDownloadWorker* worker) {
    const bool good = !worker || worker->succeeded();
    switch (m_currentState) {
        case ePatchState_Download_Clientinfo: return checkClientInfo(good);
        case ePatchState_VersionCheck:
            return changeState(good && checkPatchVersion() ? ePatchState_Download_FileList : ePatchState_PatchFailed);
        case ePatchState_Download_FileList:
            // Going back to the version check would find the same cached list and loop for ever, so the run fails.
            if (!good || !checkDownloadList()) return changeState(ePatchState_PatchFailed);
            logLine("m_vReserveDownResList : %zu", m_reserves.size());
            return changeState(m_reserves.empty() ? ePatchState_Download_Notice : ePatchState_DownLoad_Filse);
        case ePatchState_DownLoad_Filse: logLine("m_nTotalDownloadFileCount : %d", m_remaining); [[fallthrough]];
        case ePatchState_Download_SyncData:
        case ePatchState_Download_NewUser:
        case ePatchState_Download_Notice:
            // A failed file is only noted, so the others still arrive; finishBatch judges the
            // batch once the queue is empty and no counted worker is left.
            m_anyFailed |= !good;
            downloadQueue();
            if (isIdle()) finishBatch();
            return;
        default: return;
    }
}

// m_anyFailed is cleared before the first download can set it. With 45 files queued and no worker
// running, 30 start and 15 wait if each start succeeds; with none queued, updateProc finishes the
// batch inside this call.
void cPatchManager::startBatch() {
    m_remaining = static_cast<int>(m_queue.size());
    m_anyFailed = false;
    updateProc(nullptr);
}

void cPatchManager::finishBatch() {
    m_remaining = 0;
    const ePatch_State finished = m_currentState;
    if (finished == ePatchState_DownLoad_Filse) {
        // Both tests are needed: a file may have failed although the required tables are there,
        // and a required table may be absent from the list and so not have been requested.
        const bool complete = !m_anyFailed && checkDefaultDownloadFiles();
        return changeState(complete ? ePatchState_Download_Notice : ePatchState_PatchFailed);
    }
    // Notice images are optional: the run is done even when m_anyFailed is set.
    if (finished == ePatchState_Download_Notice) return changeState(ePatchState_PatchDone);

    const Ref<GameScene> game = ZamUtility::getGameScenePtr();
    if (game && finished == ePatchState_Download_NewUser) {
        game->downloadCompleteLoadResourceNewUser();
    } else if (game) {
        game->downloadCompleteLoadResource();
        game->initAfterDBLoad();
    }
    // From now on requests without sync start at once. Those made during the loading calls above
    // were just queued if the flag was still false, so the last line starts them, after the state
    // has left the batch and their end cannot finish it twice.
    if (game || finished == ePatchState_Download_SyncData) m_onDemandReady = true;
    changeState(ePatchState_Download_Complete);
    downloadQueue();  // what the game layer has just asked for
}

// Each refusal shows its popup and returns without changing the state, so the run stops here. A
// failed download is read as empty text, which keeps an older local copy from being used.
void cPatchManager::checkClientInfo(bool fetched) {
    const auto values = patch::firstFields(fetched ? readLocal(kClientInfoFile) : "");
    if (values.empty()) return MenuScene::showIfPresent(eMENU_POPUP_NETWORK_ERROR);

    std::vector<std::string>& slots = ZamGameData::sharedData()->m_clientInfo;
    std::copy_n(values.begin(), std::min(values.size(), slots.size()), slots.begin());
    logLine("ePatchState_Download_ClientInfo--성공---");
    for (const std::string& slot : slots) logLine("CLIENTINFO[%s]", slot);

    // In the listed-accounts mode the client version is not compared. Otherwise 1.2.3, read as
    // 123, passes a least version of 123 and is stopped by 124.
    if (leadingInt(slots[AccessMode]) == kListedAccountsOnly) {
        if (!isListedAccount(slots[AllowedAccounts])) return MenuScene::showIfPresent(eMENU_POPUP_SERVER_ERROR);
    } else if (clientVersionNumber() < leadingInt(slots[LeastClientVersion])) {
        return MenuScene::showIfPresent(eMENU_POPUP_NEW_CLIENT_VERSION);
    }
    changeState(ePatchState_VersionCheck);
}

// True means that the version file could be read, not that the versions agree.
bool cPatchManager::checkPatchVersion() {
    const auto values = patch::firstFields(readLocal(kVersionFile));
    if (values.empty()) return false;
    const int serverVersion = leadingInt(values.front());
    logLine("--------m_nPatchVersion[%d]--nServerVersion[%d]--", m_installedVersion, serverVersion);
    // With 10 installed and 12 on the server, a full patch with a new list is due. The 12 is kept
    // in memory alone until loadTablesAndSaveVersion, so a run that stops before that finds 10
    // again next time.
    if (m_installedVersion < serverVersion) {
        m_needPatch = true;
        m_installedVersion = serverVersion;
        removeLocal(kListFile);
    }
    auto& slots = ZamGameData::sharedData()->m_patchSettings;
    // The first field is the version, so slot n takes field n + 1: from 12, 5, 0, 7 the first
    // three slots get 5, 0 and 7.
    for (size_t slot = 0; slot < slots.size() && slot + 1 < values.size(); ++slot)
        slots[slot] = static_cast<int>(leadingLongLong(values[slot + 1]));
    m_needPatch |= !checkDefaultDownloadFiles();
    return true;
}

bool cPatchManager::checkDownloadList() {
    // The list has to be stored first, since addDownloadFile turns away files that it does not
    // hold.
    setDownloadList(patch::parseDownloadList(readLocal(kListFile)));
    if (m_downloadList.empty()) return false;
    std::vector<patch::FileSet> sets{patch::tables(), patch::animations()};
    // Sounds are requested just in a full patch and, being first in the sets, are queued first.
    if (m_needPatch) sets.insert(sets.begin(), patch::sounds());
    // In a full patch each name is requested without a look at the local file; else ZamUtility
    // decides. The requests are sync, so they wait in the queue for ePatchState_DownLoad_Filse.
    for (const auto& [folder, names] : sets)
        for (const std::string& name : names)
            if (m_needPatch || ZamUtility::isExistResourceDeleteFile(folder, name)) addDownloadFile(folder, name, true);
    if (m_needPatch) MenuScene::showIfPresent(eMENU_UI_PATCHING);
    // With nothing to fetch and a required table missing, the game could not start, so this is no success.
    return !m_reserves.empty() || checkDefaultDownloadFiles();
}

bool cPatchManager::checkDefaultDownloadFiles() {
    const patch::FileSet required = patch::requiredTables();
    return std::ranges::all_of(required.names,
                               [&](const std::string& name) { return existsLocally(required.folder + ("/" + name)); });
}

// Two notices with the same image give one download, because addDownloadFile queues a waiting key
// once. The requests are sync and wait for the startBatch that follows.
void cPatchManager::requestNoticeImages() {
    for (const NoticeData* notice : todaysNotices())
        if (ZamUtility::isExistResourceDeleteFile(patch::kNoticeFolder, notice->image))
            addDownloadFile(patch::kNoticeFolder, notice->image, true);
}

// Called twice in a completed run, on entering the notice state and at the end. The number and the
// flag are written together because preparePatch reads the number only if the flag is set.
void cPatchManager::loadTablesAndSaveVersion() {
    cZamPlistManager::GetInstance()->loadAllPlistFiles();
    settings().setInt(kPatchVersionKey, m_installedVersion);
    settings().setBool(kFirstLaunchKey, true);
    settings().flush();
    removeLocal(kFlashInfoFile);
    removeLocal(kVersionFile);
}
