/*
 * Turns a directory and a file name into a path under the app's files directory, and checks,
 * deletes or fetches again what lies there. The checks go through getResourceFilePath, whose empty
 * path for a rejected name is no regular file, so such a name reads as absent. A copy is good when
 * getCRC32 over its bytes equals the checksum that cPatchManager lists; cPatchManager also takes
 * the download requests. Nothing is remembered here between calls.
 */
#include "game/app/patch/cPatchManager.h"
#include "game/core/ZamUtility.h"

#include <zlib.h>

#include <filesystem>
#include <fstream>

namespace {

// The block lies on the stack of getCRC32, so a larger one costs stack space in whichever thread
// calls it.
constexpr std::size_t kCrcBlockBytes = 32768;
constexpr const char* kLogRule = "#######################################";

// With the error_code overload a failed lookup gives false instead of an exception. A directory
// gives false too.
bool isFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

void deleteFile(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
}

// The ending is looked for anywhere in the name: "a" becomes "a.png", while "a.png" stays as it
// is.
std::string withEnding(const std::string& name, const char* ending) {
    return name.find(ending) == std::string::npos ? name + ending : name;
}

}  // namespace

std::string PATH_ANDROID_NOS_RESOURCE() {
    // Cuts the trailing slash, because the keys that getResourceFilePath appends start with one of
    // their own.
    const std::string& directory = files().filesDirectory();
    return directory.substr(0, directory.size() - 1);
}

std::string PATH_ANDROID_RESOURCE() { return files().filesDirectory(); }

std::string ZamUtility::getResourceFilePath(const std::string& directory, const std::string& file) {
    // "/resource/Plist" and "a.xml" give "/resource/Plist/a.xml"; an empty directory gives
    // "/a.xml", which also passes the slash test. Without its leading slash a directory would fuse
    // with the last part of the files path, so it is rejected.
    const std::string key = directory + "/" + file;
    // Names come from tables and replies, and what they name is read and deleted.
    if (!key.starts_with('/') || !staysInside("." + key)) return {};
    return PATH_ANDROID_NOS_RESOURCE() + key;
}

bool ZamUtility::isExistFile(const std::string& directory, const std::string& file) {
    if (isFile(getResourceFilePath(directory, file))) return true;
    logLine("%s", kLogRule);
    logLine("파일이 없습니다! -> %s", file.c_str());
    logLine("%s", kLogRule);
    return false;
}

bool ZamUtility::isExistFileDelete(const std::string& directory, const std::string& file) {
    const std::string path = getResourceFilePath(directory, file);
    logLine("파일 확인중... : %s", path.c_str());
    if (!isFile(path)) {
        logLine("파일 사용 불가");
        return false;
    }
    deleteFile(path);
    logLine("파일 발견 - 삭제");
    return true;
}

bool ZamUtility::isExistResourceDeleteFile(const std::string& directory, const std::string& file) {
    logLine(">> %s -> %s", __func__, file.c_str());
    const std::string path = getResourceFilePath(directory, file);
    if (!isFile(path)) return true;

    logLine(">> 다운로드받은 파일이 있습니다. -> %s", file.c_str());
    // Both checksums are held as unsigned long to match the %lu of the log lines.
    const unsigned long actual = getCRC32(path);
    const unsigned long listed = cPatchManager::GetInstance()->getCRC(directory, file);
    if (actual == listed) {
        logLine(">> CRC값이 같습니다. (%lu == %lu) 파일 이용 -> %s", actual, listed, file.c_str());
        return false;
    }
    logLine(">> CRC값이 다름니다.(%lu == %lu) 삭제합니다. -> %s", actual, listed, file.c_str());
    deleteFile(path);
    return true;
}

bool ZamUtility::isExistResourceFile(const std::string& directory, const std::string& file, bool silent, Object* target,
                                     std::function<void()> arrived, bool skipIfQueued, bool skipCrc) {
    const std::string path = getResourceFilePath(directory, file);
    // A rejected name is not queued, and `arrived` is never called for it.
    if (path.empty()) return false;

    cPatchManager* patcher = cPatchManager::GetInstance();
    if (isFile(path)) {
        // Accepts the copy without reading it, which spares the cost of the checksum.
        if (skipCrc) return true;
        const unsigned long actual = getCRC32(path);
        const unsigned long listed = patcher->getCRC(directory, file);
        if (actual == listed) return true;
        logLine(">> CRC값이 다름니다.(%lu == %lu) 다시 다운로드 합니다 -> %s", actual, listed, file.c_str());
    }
    // The caller's `arrived` is dropped here, not joined to the download that is already waiting.
    if (skipIfQueued && patcher->isExistDownloadList(directory + "/" + file)) return false;
    patcher->addDownloadFile(directory, file, silent, target, std::move(arrived));
    return false;
}

void ZamUtility::removeDownloadCallBack(Object* target) { cPatchManager::GetInstance()->removeReserveDownload(target); }

std::uint32_t ZamUtility::getCRC32(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<char, kCrcBlockBytes> block;
    // Each block continues from the result of the one before, which equals a single pass over the
    // whole file. The loop tests gcount and not the stream, because the last short block sets the
    // fail bit yet still holds bytes: 70000 bytes are read as 32768, 32768 and 4464. A file that
    // cannot be opened yields no bytes and leaves 0, as does an empty one.
    std::uint32_t crc = 0;
    while (file.read(block.data(), block.size()).gcount() > 0) crc = calcCRC(block.data(), file.gcount(), crc);
    return crc;
}

// zlib's checksum is this same CRC (polynomial 0xEDB88320, reflected, the register started and ended inverted), worked
// a word at a time: checking every file of the package at each start costs a fifth of what a byte at a time would.
std::uint32_t ZamUtility::calcCRC(const void* bytes, std::size_t length, std::uint32_t crc) {
    // crc32_z takes a size_t length, where crc32 takes a 32-bit one. The result has 32 significant
    // bits, so the cast loses nothing.
    return static_cast<std::uint32_t>(crc32_z(crc, static_cast<const Bytef*>(bytes), length));
}

void ZamUtility::makeCRCTable(std::array<std::uint32_t, 256>& table, std::uint32_t polynomial) {
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t entry = byte;
        // Works from the low bit up, so the polynomial must be given in its reflected form. Entry
        // 128 shifts down to 1 in seven steps and becomes the polynomial itself in the eighth;
        // entry 0 stays 0.
        for (int bit = 0; bit < 8; ++bit) entry = (entry >> 1) ^ (entry & 1 ? polynomial : 0);
        table[byte] = entry;
    }
}

std::string ZamUtility::getImageFileFullPath(const std::string& name) {
    // The test for ".jpg" comes first, or "a.jpg" would become "a.jpg.png".
    return name.find(".jpg") == std::string::npos ? withEnding(name, ".png") : name;
}

std::string ZamUtility::getImageFileFullPathJpg(const std::string& name) { return withEnding(name, ".jpg"); }

std::string ZamUtility::getPlistFileFullPath(const std::string& name) { return withEnding(name, ".plist"); }
