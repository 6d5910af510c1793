/*
 * Wraps a minizip handle, which has one current entry at a time. The constructor walks the archive
 * once to add up the unpacked sizes, and forEach later moves the same handle from entry to entry.
 * extract reads whichever entry is current, so it must be called from within the visit of that
 * entry.
 */
#include "game/app/patch/ZipReader.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <minizip/unzip.h>

#include <algorithm>

ZipReader::ZipReader(const std::string& path) : m_zip(unzOpen64(path.c_str())) {
    std::uint64_t total = 0;
    forEach([&total](const Entry& entry) {
        // Capping each size at one byte over the limit keeps the sum from overflowing, whatever
        // size an entry claims, and still lets a single huge entry exceed the limit.
        total += std::min(entry.size, kLargestArchiveBytes + 1);
        return total <= kLargestArchiveBytes;
    });
    if (total <= kLargestArchiveBytes || !m_zip) return;
    engine::logLine("refused the archive %s, which unpacks to more than %llu bytes", path,
                    static_cast<unsigned long long>(kLargestArchiveBytes));
    unzClose(m_zip);
    m_zip = nullptr;
}

ZipReader::~ZipReader() {
    if (m_zip) unzClose(m_zip);
}

bool ZipReader::forEach(const std::function<bool(const Entry&)>& visit) {
    constexpr size_t kLongestName = 259;
    if (!m_zip) return false;
    int status = unzGoToFirstFile(m_zip);
    for (; status == UNZ_OK; status = unzGoToNextFile(m_zip)) {
        unz_file_info64 info;
        char name[kLongestName + 1] = {};
        // minizip adds no terminator when a name fills the buffer. The spare zero byte provides
        // it, and a longer name is cut to 259 characters.
        if (unzGetCurrentFileInfo64(m_zip, &info, name, kLongestName, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
        if (!visit({name, info.uncompressed_size})) return false;
    }
    return status == UNZ_END_OF_LIST_OF_FILE;
}

bool ZipReader::extract(const Entry& entry, const std::string& root, const std::string& name) {
    if (entry.name.ends_with('/')) return true;  // a folder is made with its first file
    if (!engine::staysInside(name)) {
        engine::logLine("refused the archive entry %s", entry.name);
        return false;
    }
    if (entry.size > kLargestFileBytes || unzOpenCurrentFile(m_zip) != UNZ_OK) return false;
    std::string bytes(entry.size, '\0');
    const int read = bytes.empty() ? 0 : unzReadCurrentFile(m_zip, bytes.data(), static_cast<unsigned>(bytes.size()));
    // Closing comes first so that it happens even after a short read. It also reports a wrong CRC
    // once the entry was read to its end.
    const bool intact = unzCloseCurrentFile(m_zip) == UNZ_OK && read == static_cast<int>(bytes.size());
    return intact && engine::writeFile(root + name, bytes);
}
