// Walks the entries of a zip file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The largest entry or download that is ever held in memory.
inline constexpr std::uint64_t kLargestFileBytes = 200 * 1024 * 1024;
// The most that an archive may unpack to, all its entries together. The app package is a few dozen megabytes.
inline constexpr std::uint64_t kLargestArchiveBytes = 1024 * 1024 * 1024;

class ZipReader {
public:
    struct Entry {
        std::string name;
        std::uint64_t size = 0;
    };

    // An archive that would unpack to more than kLargestArchiveBytes is not opened at all, so that nothing of it is
    // written.
    explicit ZipReader(const std::string& path);
    ZipReader(const ZipReader&) = delete;
    ~ZipReader();

    bool isOpen() const { return m_zip != nullptr; }
    // False when the archive is damaged or `visit` gave false, which ends the walk.
    bool forEach(const std::function<bool(const Entry&)>& visit);
    // Writes the entry being visited as root + name, whole or not at all. Refuses a name that would leave the root.
    bool extract(const Entry& entry, const std::string& root, const std::string& name);

private:
    void* m_zip;
};
