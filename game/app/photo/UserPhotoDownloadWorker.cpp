/*
 * Fetches one member's photo over HTTP and keeps it in a cache folder. The constructor settles the
 * address and the file's base name; startDownload calls start only when there is an address and no
 * cached file, and run stores the answer. The result is told through m_resultPath: it is set for a
 * cached photo or a written one, and a failed download leaves it alone.
 */
#include "game/app/photo/UserPhotoDownloadWorker.h"

#include "game/app/Http.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/core/AppConfig.h"
#include "game/core/Engine.h"

#include <filesystem>

namespace {

constexpr const char* kCacheFolder = "cache/userPhoto";
constexpr size_t kLargestPhotoBytes = 8 * 1024 * 1024;
constexpr size_t kLongestBaseName = 128;
constexpr std::pair<const char*, const char*> kExtensionsByType[] = {{"image/png", "png"}, {"image/jpeg", "jpg"}};

std::string photoUrlOf(const std::string& memberId) {
    char url[ZMPManager::kPicPathSize] = {};
    ZMPManagerAndroid::getInstance()->getUserPhotoFilePath(memberId, url, sizeof url);
    return url;
}

// Both the address and the id come from other players, so only harmless characters reach the file's name.
std::string baseNameOf(const std::string& url, const std::string& memberId) {
    if (url.find("myPic.jpg") != std::string::npos) return "myPic";
    const bool fromOurStore = url.find(appConfig().photoStoreWord) != std::string::npos;
    // A store address ending in ab.c.png gives ab_c in the end; for an address from elsewhere,
    // member a7 gives a7_dummy.
    std::string name = fromOurStore ? std::filesystem::path(url).stem().string() : format("%s_dummy", memberId);
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c) && c != '-'; }, '_');
    return name.substr(0, kLongestBaseName);
}

}  // namespace

// The class has to declare these members in this order, since the address is made from the id and
// the base name from both.
UserPhotoDownloadWorker::UserPhotoDownloadWorker(std::string memberId)
    : m_memberId(std::move(memberId)), m_url(photoUrlOf(m_memberId)), m_baseName(baseNameOf(m_url, m_memberId)) {}

std::string UserPhotoDownloadWorker::getFilePath(const char* extension) const {
    return format("%s%s/%s.%s", files().filesDirectory(), kCacheFolder, m_baseName, extension);
}

bool UserPhotoDownloadWorker::IsExistFile() const { return !m_url.empty() && files().exists(getFilePath()); }

bool UserPhotoDownloadWorker::startDownload() {
    if (m_memberId.empty() || m_url.empty()) return false;
    if (!IsExistFile()) return start();
    m_resultPath = getFilePath();
    return false;
}

void UserPhotoDownloadWorker::run() {
    const auto answer = http::get(m_url, kLargestPhotoBytes);
    if (!answer) return;
    // The type is searched for inside the header's text, so image/jpeg followed by parameters
    // matches too; an answer of another type is not stored.
    for (const auto& [type, extension] : kExtensionsByType)
        if (answer->contentType.find(type) != std::string::npos && writeFile(getFilePath(extension), answer->body))
            m_resultPath = getFilePath(extension);
}
