/*
 * Fetches one file in two steps: run() downloads and checks it on the worker thread, and end()
 * moves it into place. An archive is finished within run() instead. m_arrived links the steps, as
 * it is set only for a file that still waits to be moved, and m_succeeded stays false wherever
 * run() leaves early.
 */
#include "game/app/patch/cPatchDownloadWorker.h"

#include "game/app/Http.h"
#include "game/app/patch/ZipReader.h"
#include "game/core/ZamUtility.h"

#include <filesystem>

namespace {

constexpr const char* kArrivingEnding = ".arriving";

std::string withEscapedName(const std::string& url) {
    // Without a slash, rfind gives npos, which wraps to 0 here, so the whole text is escaped as
    // the name.
    const size_t name = url.rfind('/') + 1;
    return url.substr(0, name) + http::escape(url.substr(name));
}

// The numbered parts of a split archive stay as they are.
bool isWholeArchive(const std::string& path) {
    // "a.zip" is unpacked, while "a.zip.001" is stored like other files.
    return path.find(".zip") != std::string::npos && path.find(".zip.") == std::string::npos;
}

bool unpackBeside(const std::string& archive) {
    const std::string folder = archive.substr(0, archive.rfind('/') + 1);
    ZipReader zip(archive);
    const bool unpacked =
        zip.forEach([&](const ZipReader::Entry& entry) { return zip.extract(entry, folder, entry.name); });
    // The archive goes whether or not it unpacked; failing to delete it does not change the
    // result.
    std::error_code ignored;
    std::filesystem::remove(archive, ignored);
    return unpacked;
}

}  // namespace

bool cPatchDownloadWorker::startDownload(const std::string& url, const std::string& localPath,
                                         std::optional<std::uint32_t> crc) {
    m_url = url;
    m_localPath = localPath;
    m_crc = crc;
    m_checkDownload = true;
    logLine("--startDownload--실시간다운로드:[%s][%s]", url, localPath);
    return start();
}

void cPatchDownloadWorker::run() {
    const auto answer = http::get(withEscapedName(m_url), kLargestFileBytes);
    if (!answer) return;
    if (m_crc && *m_crc != ZamUtility::calcCRC(answer->body.data(), answer->body.size(), 0)) {
        logLine("the download of %s has the wrong CRC", m_localPath);
        return;
    }
    const std::string path = PATH_ANDROID_NOS_RESOURCE() + m_localPath;
    if (isWholeArchive(m_localPath)) {
        // Archives come only with a patch, for which the game waits as a whole.
        m_succeeded = writeFile(path, answer->body) && !answer->contentType.empty() && unpackBeside(path);
        return;
    }
    // The file is written under another name, so the previous one stays usable until the rename in
    // end() replaces it.
    m_arrived = path + kArrivingEnding;
    m_succeeded = writeFile(m_arrived, answer->body);
}

void cPatchDownloadWorker::end() {
    if (m_arrived.empty() || !m_succeeded) return;
    std::error_code error;
    std::filesystem::rename(m_arrived, PATH_ANDROID_NOS_RESOURCE() + m_localPath, error);
    m_succeeded &= !error;
}
