// Operations of the patch manager that the patch run does not call: the split animation layer, clean-ups, the flash
// information of a phone and the end of an extraction.
#include "game/app/patch/UnzipUtil.h"
#include "game/app/patch/cPatchManager.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/app/title/MenuScene.h"
#include "game/core/ZamUtility.h"
#include "game/core/cZamPlistManager.h"
#include "game/ui/PopupManager.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr const char* kAnimationFolder = "/Zamdata";
constexpr const char* kSplitFolder = "/Zamdata/splitzip";
constexpr const char* kJoinedFile = "ANIDATA_LAYER_BS.zam";
constexpr const char* kPartName = "ANIDATA_LAYER_BS.zip";
constexpr std::size_t kLongestPath = 511;

// The name of part n in the download list, relative to its folder, and the key of that list.
std::string partFile(int n) { return format("splitzip/%s.%03d", kPartName, n); }
bool partExists(int n) { return ZamUtility::isExistFile(kAnimationFolder, partFile(n)); }

// Stops at the first gap: with parts 1, 2 and 4 the count is 2.
int countFrom1(const std::function<bool(int)>& test) {
    int count = 0;
    while (test(count + 1)) ++count;
    return count;
}

constexpr std::array kGalaxy{"SHW-M180W", "SHV-E160L", "SHV-E160K", "SHV-E160S", "SHW-M110L", "SHW-M110K",
                             "SHW-M110S", "SHW-M250L", "SHW-M250K", "SHW-M250S", "SHV-E110L", "SHV-E110K",
                             "SHV-E110S", "SHV-E120L", "SHV-E120K", "SHV-E120S"};
constexpr std::array kGalaxy3{"SHV-E210L", "SHV-E210K", "SHV-E210S", "SHW-M440S"};
// Indexed by eFlashInfo, so the order has to follow the enum's values 0, 1 and 2.
constexpr std::array kFlashInfoBases{"flash_info", "flash_info_ad", "flash_info_ad2"};

constexpr std::array kPatchedTables{"LicenseData.plist",    "LicenseDesc.plist",     "CharacItems.plist",
                                    "ClothInfo.plist",      "ShopItems.plist",       "Themebanner.plist",
                                    "MapExtendTable.plist", "ShopExtendTable.plist", "DecoPopPointTable.plist",
                                    "MTRLData.plist",       "MtrlItemSprice.plist",  "DPGAME.plist"};

}  // namespace

// Compares the CRC of local parts with the list. Without repair, a missing joined file, one
// differing part or a wrong number of parts has everything deleted and requested anew. With
// repair, differing parts alone are replaced, and the full fetch follows only when none differs
// but the number of parts is wrong or zero.
bool cPatchManager::checkAnidataLayer(bool repair) {
    bool bad = !ZamUtility::isExistFile(kAnimationFolder, kJoinedFile);
    bool requested = false;
    int n = 1;
    for (; partExists(n); ++n) {
        const std::uint32_t local =
            ZamUtility::getCRC32(ZamUtility::getResourceFilePath(kAnimationFolder, partFile(n)));
        const std::uint32_t listed = getCRC(kAnimationFolder, partFile(n));
        // getCRC gives 0 for a part that is not listed, so such a part differs here unless its own
        // CRC is 0.
        if (local == listed) continue;
        bad = true;
        if (!repair) break;
        logLine("server crc is %lu, but client crc is %lu", static_cast<unsigned long>(listed),
                static_cast<unsigned long>(local));
        std::remove((PATH_ANDROID_NOS_RESOURCE() + format("%s/%s.%03d", kSplitFolder, kPartName, n)).c_str());
        addDownloadFile(kAnimationFolder, partFile(n), true);
        requested = true;
    }
    // When repairing, the loop runs to the first missing part. If nothing differed, a missing
    // joined file is no reason to fetch, so bad is cleared; the counts below still decide.
    if (repair && !partExists(n)) {
        if (requested) return false;
        bad = false;
    }
    // Counted anew because the loop may have stopped early. Three local parts against five listed
    // mean that all five are requested.
    const int local = countFrom1(partExists);
    if (local == 0) bad = true;
    // Counted by the list's keys: an empty part is listed with the CRC-32 0.
    const int listed = countFrom1(
        [this](int part) { return m_downloadList.contains(std::string(kAnimationFolder) + "/" + partFile(part)); });
    if (!bad && local == listed) return true;

    ZamUtility::isExistFileDelete(kAnimationFolder, kJoinedFile);
    clearSplitFiles(kSplitFolder, kPartName);
    for (int part = 1; part <= listed; ++part) addDownloadFile(kAnimationFolder, partFile(part), true);
    return false;
}

void cPatchManager::clearSplitFiles(const std::string& directory, const std::string& name) {
    for (int n = 1;; ++n) {
        const std::string path = format("%s%s/%s.%03d", PATH_ANDROID_NOS_RESOURCE(), directory, name, n);
        if (access(path.c_str(), F_OK) != 0) return;
        std::remove(path.c_str());
    }
}

// Takes a full path, without adding the root. On the first inner folder that fails it stops with
// -1, and what was deleted until then stays deleted.
int cPatchManager::removeDir(const std::string& path) {
    DIR* folder = opendir(path.c_str());
    if (!folder) return -1;
    int result = 0;
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string inner = path + "/" + name;
        // A path that is too long is skipped, which leaves the folder non-empty, so rmdir below
        // gives -1.
        if (inner.size() > kLongestPath) continue;
        struct stat status {};
        // lstat does not follow links, so a link to a folder is removed itself and the folder
        // behind it is left alone.
        if (lstat(inner.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
            if (removeDir(inner) == -1) {
                result = -1;
                break;
            }
        } else {
            std::remove(inner.c_str());
        }
    }
    closedir(folder);
    if (result == 0) result = rmdir(path.c_str());
    return result;
}

void cPatchManager::removePlistAllFiles() {
    for (const char* table : kPatchedTables) std::remove((PATH_ANDROID_NOS_RESOURCE() + "/Plist/" + table).c_str());
}

eFlashInfo cPatchManager::checkPhoneModel() {
    const std::string model = ZMPManagerAndroid::getInstance()->getModel();
    logLine("phone model = %s", model);
    if (std::ranges::find(kGalaxy, model) != kGalaxy.end()) {
        logLine("checkPhoneModel eFlashInfo_Galaxy");
        return eFlashInfo_Galaxy;
    }
    if (std::ranges::find(kGalaxy3, model) != kGalaxy3.end()) {
        logLine("checkPhoneModel eFlashInfo_Galaxy3");
        return eFlashInfo_Galaxy3;
    }
    logLine("checkPhoneModel eFlashInfo_Common");
    return eFlashInfo_Common;
}

// The model SHW-M440S is eFlashInfo_Galaxy3, value 2, and gives /patch/flash_info_ad2.txt under
// the root; a model in neither table gives flash_info.txt. Whether the file exists is not checked.
std::string cPatchManager::getFlashInfo() {
    return PATH_ANDROID_NOS_RESOURCE() + "/patch/" + kFlashInfoBases[checkPhoneModel()] + ".txt";
}

void cPatchManager::outputDebugInfo() const {
    logLine("PATCH CUR STATE: %d", m_currentState);
    logLine("PATCH NEXT STATE: %d", m_nextState);
    logLine("m_vReserveDownResList size:%d", static_cast<int>(m_reserves.size()));
}

void cPatchManager::loadPlist() {
    cZamPlistManager::GetInstance()->ClearData();
    cZamPlistManager::GetInstance()->loadAllPlistFiles();
}

// A sender of another type, or null, is ignored, as is a state other than Complete and Error.
// Complete shows the patch-done screen through enter.
void cPatchManager::UnzipProcessCallback(Object* sender) {
    auto* extractor = dynamic_cast<UnzipUtil*>(sender);
    if (!extractor) return;
    if (extractor->getState() == UnzipUtil::State::Complete) {
        changeState(ePatchState_Unzip_Complete);
        make<Array<>>()->add(extractor);
    } else if (extractor->getState() == UnzipUtil::State::Error) {
        changeState(ePatchState_Unzip_Failed);
    }
}
