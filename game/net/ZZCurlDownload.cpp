// The transport's file downloads. The patch manager has workers of its own and does not use these.
#include <minizip/unzip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "game/net/CurlTransfer.h"
#include "game/net/ZZCurl.h"
#include "game/net/ZamSendData.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxFileName = 475;
constexpr std::size_t kMaxDirectory = 1023;
// Counts the whole path on disk, the target directory included.
constexpr std::size_t kMaxTargetPath = 252;

// Judges the path by its parts, not by what is on disk: "a/../b" is refused although it ends up
// inside, while "a..b" passes because no part is exactly "..".
bool staysInside(const fs::path& relative) {
    return relative.is_relative() && std::ranges::find(relative, fs::path("..")) == relative.end();
}

std::ofstream createFile(const fs::path& file) {
    std::error_code ignored;  // shows as a stream that failed to open
    fs::create_directories(file.parent_path(), ignored);
    return std::ofstream(file, std::ios::binary);
}

bool unpackCurrentEntry(unzFile archive, const fs::path& directory) {
    char buffer[kMaxDirectory + 1] = {};
    unz_file_info info{};
    // One byte less than the buffer is offered, so a name cut off at 1023 characters still ends in
    // a zero: minizip adds none to a name that fills the space it is given.
    if (unzGetCurrentFileInfo(archive, &info, buffer, kMaxDirectory, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    fs::path name = buffer;
    if (!staysInside(name)) return false;
    if (!name.has_filename()) return true;
    // Thus "icons/a.png" is stored as "icons/a.zam"; other spellings, such as ".Png", keep their
    // ending.
    if (name.extension() == ".png" || name.extension() == ".PNG") name.replace_extension(".zam");
    if (unzOpenCurrentFile(archive) != UNZ_OK) return false;

    std::ofstream file = createFile(directory / name);
    int count = 0;
    while ((count = unzReadCurrentFile(archive, buffer, sizeof buffer)) > 0) file.write(buffer, count);
    // The close comes first so that it happens after a failed read too; it also reports a checksum
    // mismatch. A negative count is a read error, and the flush reveals data that could not be
    // written.
    return unzCloseCurrentFile(archive) == UNZ_OK && count == 0 && file.flush();
}

}  // namespace

void ZZCurl::setProgressObj(DownloadProgress progress) {
    const std::scoped_lock lock(m_ringMutex);
    m_progress = std::move(progress);
}

// Finds downloads still waiting: one under way has left the ring. Slots outside the queued range
// hold no job, so they cannot match.
bool ZZCurl::existSameDownLoadQueue(const std::string& urlBase) {
    const std::scoped_lock lock(m_ringMutex);
    return std::ranges::any_of(m_ring, [&urlBase](const ZZNETMSG& message) {
        const auto* download = std::get_if<ZZNETMSG::Download>(&message.job);
        return download && download->urlBase == urlBase;
    });
}

void ZZCurl::downloadDataFromWebAndSaveAsync(const std::string& urlBase, const std::string& file,
                                             DownloadProgress progress, const std::string& path) {
    if (existSameDownLoadQueue(urlBase)) return;
    setProgressObj(std::move(progress));
    insertMsgQueue({ZZNETMSG::Download{urlBase, file, path}});
}

void ZZCurl::downloadDataFromWebAndSave(const ZZNETMSG::Download& download) {
    downloadDataFromWebToMobileMachine(download.urlBase, download.file, download.path, true, false);
}

ZZCurl::DownloadResult ZZCurl::downloadDataFromWebToMobileMachine(const std::string& urlBase, const std::string& file,
                                                                  const std::string& path, bool unzip,
                                                                  bool withProgress) {
    // Drops a leading slash: "/img/a.zip" gives the subdirectory "img" and the name "a.zip",
    // stored and unpacked in "img" under the given path. The address keeps the file text as it was
    // given.
    const fs::path relative = fs::path(file).relative_path();
    const std::string subdirectory = relative.parent_path();
    if (!relative.has_filename()) return DownloadResult::NoFile;
    if (file.size() > kMaxFileName) return DownloadResult::NameTooLong;
    if (path.size() + subdirectory.size() > kMaxDirectory) return DownloadResult::PathTooLong;

    bool isDone = downloadFromUrl(urlBase + file, path, relative.filename(), subdirectory, withProgress);
    if (isDone && unzip && relative.extension() == ".zip") {
        isDone = unzipZamResourceFile(relative.filename(), fs::path(path) / subdirectory);
    }
    return isDone ? DownloadResult::Done : DownloadResult::Failed;
}

bool ZZCurl::downloadFromUrl(const std::string& url, const std::string& directory, const std::string& name,
                             const std::string& subdirectory, bool withProgress) {
    const fs::path relative = fs::path(subdirectory) / name;
    const fs::path target = directory / relative;
    if (!staysInside(relative) || target.native().size() > kMaxTargetPath) return false;

    // Just the name goes through urlencode, leaving the separators before it as they are. Without
    // a slash rfind returns npos, and adding 1 wraps to 0, so the whole text counts as the name.
    const std::size_t nameStart = url.rfind('/') + 1;
    CurlTransfer transfer(url.substr(0, nameStart) + urlencode(url.substr(nameStart)), m_stallLimit, m_isRunning);
    if (!transfer) return false;
    transfer.failOnHttpError();
    if (withProgress) {
        const std::scoped_lock lock(m_ringMutex);
        transfer.reportTo(m_progress);
    }

    std::ofstream file = createFile(target);
    const CURLcode result = transfer.perform([&file](std::string_view bytes) { return !(file << bytes).fail(); });
    if (result == CURLE_COULDNT_RESOLVE_HOST) engine::logLine("CURLE_COULDNT_RESOLVE_HOST");
    // Bytes may still sit in the stream's buffer, so the flush decides whether the file is
    // complete. Otherwise the partial file is removed.
    if (result == CURLE_OK && file.flush()) return true;
    std::error_code ignored;
    fs::remove(target, ignored);
    return false;
}

bool ZZCurl::unzipZamResourceFile(const std::string& zipName, const std::string& directory) {
    const fs::path file = fs::path(directory) / zipName;
    const std::unique_ptr<void, int (*)(unzFile)> archive(unzOpen(file.c_str()), &unzClose);
    if (!archive) return false;
    bool isWhole = true;
    for (int step = unzGoToFirstFile(archive.get()); step == UNZ_OK; step = unzGoToNextFile(archive.get())) {
        // The &= does not short-circuit, so a bad entry lowers the result but the remaining
        // entries are still unpacked.
        isWhole &= unpackCurrentEntry(archive.get(), directory);
    }
    std::error_code ignored;
    // The archive goes whether or not it unpacked whole, so another try has to download it again.
    fs::remove(file, ignored);
    return isWhole;
}

ZZPHPRET ZZCurl::downloadFromUrlToMemory(const std::string& url) {
    ZZPHPRET text = postDataToUrl(url);
    if (text && text->ends_with('\n')) text->pop_back();
    return text;
}

std::string ZZCurl::binToHexaStr(const std::string& bytes) {
    std::string digits;
    for (const char byte : bytes) digits += char2hex(byte);
    return digits;
}
