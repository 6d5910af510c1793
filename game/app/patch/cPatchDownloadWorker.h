// Downloads one file into the files directory, on a thread of its own, and unpacks it if it is an archive.
#pragma once

#include "game/core/ThreadWorker.h"

#include <cstdint>
#include <optional>
#include <string>

class cPatchDownloadWorker : public ThreadWorker {
public:
    // `localPath` starts with "/". The file there is replaced only by a complete download with that CRC, if one is
    // given.
    bool startDownload(const std::string& url, const std::string& localPath, std::optional<std::uint32_t> crc);
    void run() override;
    // Puts a downloaded file in its place, on the main thread, so that the game finds it there from a frame that
    // does not depend on how fast the transfer went.
    void end() override;

    const std::string& localPath() const { return m_localPath; }
    bool succeeded() const { return m_succeeded; }

private:
    std::string m_url;
    std::string m_localPath;
    std::optional<std::uint32_t> m_crc;
    bool m_succeeded = false;
    std::string m_arrived;  // where the file waits for end()
};
