#include "game/core/PromotionImgDownWoker.h"

#include "game/core/ZamUtility.h"

#include <curl/curl.h>

#include <filesystem>
#include <fstream>

namespace {

constexpr const char* kDraftName = "temp.tmp";
// The picture is a button. Anything larger is not one, and is dropped before it fills the disk.
constexpr std::size_t kLargestImageBytes = 2 * 1024 * 1024;

struct Draft {
    std::ofstream file;
    std::size_t written = 0;
};

// Writing less than it was given makes curl end the transfer as failed.
std::size_t write_file(char* bytes, std::size_t size, std::size_t count, void* draft) {
    auto& into = *static_cast<Draft*>(draft);
    const std::size_t length = size * count;
    if (length > kLargestImageBytes - into.written) return 0;
    into.written += length;
    return into.file.write(bytes, static_cast<std::streamsize>(length)) ? length : 0;
}

const char* endingOf(const std::string& contentType) {
    if (contentType.find("image/png") != std::string::npos) return "png";
    return contentType.find("image/jpeg") != std::string::npos ? "jpg" : "";
}

}  // namespace

PromotionImgDownWoker::PromotionImgDownWoker(std::string url)
    : m_url(std::move(url)), m_folder(PATH_ANDROID_RESOURCE() + "cache/XPR/") {
    sButtonImgPath.clear();
    makeFolder();
}

void PromotionImgDownWoker::makeFolder() const {
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
}

void PromotionImgDownWoker::run() {
    Draft draft{.file = std::ofstream(m_folder + kDraftName, std::ios::binary)};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!draft.file || !curl) return;

    curl_easy_setopt(curl.get(), CURLOPT_URL, m_url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, write_file);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &draft);
    curl_easy_setopt(curl.get(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kLargestImageBytes));
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    const bool fetched = curl_easy_perform(curl.get()) == CURLE_OK;
    draft.file.close();

    const char* contentType = nullptr;
    curl_easy_getinfo(curl.get(), CURLINFO_CONTENT_TYPE, &contentType);
    if (fetched && contentType) return renameImage(contentType);
    std::error_code error;
    std::filesystem::remove(m_folder + kDraftName, error);
}

void PromotionImgDownWoker::renameImage(const std::string& contentType) {
    const std::string target = m_folder + "promotion." + endingOf(contentType);
    std::error_code error;
    std::filesystem::rename(m_folder + kDraftName, target, error);
    if (!error) m_imagePath = target;
}

bool ZamUtility::isPromotionFile() {
    const std::string& path = PromotionImgDownWoker::sButtonImgPath;
    return !path.empty() && files().exists(path);
}

Sprite* ZamUtility::makePromotionSprite() {
    return isPromotionFile() ? Sprite::fromFile(PromotionImgDownWoker::sButtonImgPath) : nullptr;
}
