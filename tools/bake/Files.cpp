/*
 * Reads and writes files whole and derives checksums, digests and zip archives from bytes held in
 * memory. Failures surface as Error, so callers need not check results.
 */
#include "tools/bake/Files.h"

#include <minizip/zip.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace bake {

// Opening at the end makes tellg give the size. A file that fails to open gets an empty buffer,
// and the read then fails and throws.
Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    Bytes bytes(in ? static_cast<size_t>(in.tellg()) : 0, '\0');
    if (!in.seekg(0).read(bytes.data(), std::ssize(bytes))) throw Error("cannot read " + path.string());
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The thread id keeps two threads that write the same path from sharing one partial file.
    const fs::path partial = path.string() + "." + std::to_string(gettid());
    std::ofstream out(partial, std::ios::binary);
    out << bytes;
    // Closing flushes the last bytes, so the check below also sees a late failure such as a full
    // disk.
    out.close();
    if (!out) throw Error("cannot write " + path.string());
    fs::rename(partial, path);
}

void writeFileIfChanged(const fs::path& path, std::string_view bytes) {
    if (!fs::exists(path) || readFile(path) != bytes) writeFile(path, bytes);
}

uint32_t crc32Of(std::string_view bytes) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

std::string digestOf(std::string_view bytes) {
    std::ostringstream digest;
    // std::hex stays set, so both checksums are written in hex.
    digest << std::hex << std::hash<std::string_view>()(bytes) << '-' << crc32Of(bytes);
    return digest.str();
}

Bytes zipOf(const std::map<std::string, std::string_view>& entries) {
    constexpr int kFixedYear = 2020;
    // zipOpen wants a path, and /proc/self/fd gives one to a file that lives only in memory.
    const int memory = memfd_create("zip", 0);
    const std::string path = "/proc/self/fd/" + std::to_string(memory);
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    bool good = zip != nullptr;
    zip_fileinfo info{};
    info.tmz_date.tm_year = kFixedYear;
    info.tmz_date.tm_mday = 1;
    for (const auto& [name, bytes] : entries) {
        // These formats are compressed already, so they are stored as they are.
        const bool packed = name.ends_with(".png") || name.ends_with(".mp3");
        good = good &&
               zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, packed ? 0 : Z_DEFLATED,
                                   Z_BEST_SPEED) == ZIP_OK &&
               zipWriteInFileInZip(zip, bytes.data(), bytes.size()) == ZIP_OK && zipCloseFileInZip(zip) == ZIP_OK;
    }
    // zipClose comes before `good` in the condition, so the archive is closed even after an entry
    // failed.
    good = zip && zipClose(zip, nullptr) == ZIP_OK && good;
    Bytes archive = good ? readFile(path) : Bytes();
    close(memory);
    if (!good) throw Error("cannot make a zip archive");
    return archive;
}

}  // namespace bake
