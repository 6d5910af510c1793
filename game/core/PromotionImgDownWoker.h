// Downloads the picture of the promotion button into the cache folder.
#pragma once

#include "game/core/ThreadWorker.h"

#include <string>
#include <string_view>

class PromotionImgDownWoker : public ThreadWorker {
public:
    explicit PromotionImgDownWoker(std::string url);

    void run() override;
    /// Publishes the path here, on the main thread, where it is read.
    void end() override { sButtonImgPath = m_imagePath; }

    /// The last picture downloaded; empty when there is none.
    static inline std::string sButtonImgPath;

private:
    void makeFolder() const;
    void renameImage(const std::string& contentType, std::string_view image);

    std::string m_url;
    std::string m_folder;
    std::string m_imagePath;
};
