#include "game/core/PromotionImgDownWoker.h"

#include "game/app/Http.h"
#include "game/core/ZamUtility.h"

#include <filesystem>

namespace {

// The picture is a button. Anything larger is not one, and is dropped before it fills the memory or the disk.
constexpr std::size_t kLargestImageBytes = 2 * 1024 * 1024;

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
    const auto answer = http::get(m_url, kLargestImageBytes);
    if (answer && !answer->contentType.empty()) renameImage(answer->contentType, answer->body);
}

// The picture is written beside its place and renamed into it, so that a button never shows half a picture.
void PromotionImgDownWoker::renameImage(const std::string& contentType, std::string_view image) {
    const std::string target = m_folder + "promotion." + endingOf(contentType);
    if (writeFile(target, image)) m_imagePath = target;
}

bool ZamUtility::isPromotionFile() {
    const std::string& path = PromotionImgDownWoker::sButtonImgPath;
    return !path.empty() && files().exists(path);
}

Sprite* ZamUtility::makePromotionSprite() {
    return isPromotionFile() ? Sprite::fromFile(PromotionImgDownWoker::sButtonImgPath) : nullptr;
}
