// Downloads one member's photo into the photo cache, on a thread of its own.
#pragma once

#include "game/core/ThreadWorker.h"

#include <string>

class UserPhotoDownloadWorker : public ThreadWorker {
public:
    // Asks the platform for the member's photo address.
    explicit UserPhotoDownloadWorker(std::string memberId);

    // False when there is no address, or when the photo is cached already, which resultPath() then tells.
    bool startDownload();
    void run() override;

    bool IsExistFile() const;  // looks only for a JPEG
    std::string getFilePath(const char* extension = "jpg") const;
    const std::string& memberId() const { return m_memberId; }
    const std::string& resultPath() const { return m_resultPath; }  // empty until a photo is in place

private:
    std::string m_memberId;
    std::string m_url;
    std::string m_baseName;
    std::string m_resultPath;
};
