#include "game/core/PromotionImgDownWoker.h"

#include "game/core/ZamUtility.h"

#include <curl/curl.h>

#include <filesystem>
#include <fstream>

namespace {

constexpr const char* kDraftName = "temp.tmp";

std::size_t write_file(char* bytes, std::size_t size, std::size_t count, void* file) {
    return static_cast<std::ofstream*>(file)->write(bytes, size * count) ? size * count : 0;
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
    std::ofstream file(m_folder + kDraftName, std::ios::binary);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!file || !curl) return;

    curl_easy_setopt(curl.get(), CURLOPT_URL, m_url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, write_file);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &file);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    const bool fetched = curl_easy_perform(curl.get()) == CURLE_OK;
    file.close();

    const char* contentType = nullptr;
    curl_easy_getinfo(curl.get(), CURLINFO_CONTENT_TYPE, &contentType);
    if (fetched && contentType) renameImage(contentType);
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
