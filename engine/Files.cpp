/*
 * Finds and reads resources from disk or from a zip package, and replaces files on disk in one
 * step. `setPackage` lists the archive in a map from entry name to position and size, and `locate`
 * turns a name into a disk path or one of those entries, from which `read` picks `readFile` or
 * `extract`. The map is read without a lock, so the directory and the package must be set before
 * other threads ask for files; the mutex covers unpacking and the list of missing names.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <minizip/unzip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Tried in this order, so an entry under assets/Resources/ hides one of the same name under
// assets/.
constexpr const char* kPackageFolders[] = {"assets/Resources/", "assets/"};
constexpr std::size_t kLongestEntryName = 1024;

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// A single write may take only part of the bytes, so the loop drops what was taken and goes on
// with the rest. A signal that interrupts the call (EINTR) just leads to another try.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

struct Files::State {
    struct Entry {
        unz_file_pos position;
        std::size_t size;
    };
    // A file on disk, or else an entry of the package.
    struct Location {
        std::string path;
        // Points into `entries`, so it holds only until `setPackage` clears the map.
        const Entry* entry = nullptr;
    };

    std::mutex mutex;
    std::unique_ptr<void, decltype(&unzClose)> package{nullptr, unzClose};
    std::map<std::string, Entry> entries;
    std::set<std::string> missing;

    // The first match wins, so a file in data/ overrides the package, and the package overrides a
    // file directly in the files directory. An absolute name skips both the package and the ".."
    // check.
    std::optional<Location> locate(const std::string& directory, const std::string& name) const {
        if (name.starts_with('/')) return isFile(name) ? std::optional(Location{name}) : std::nullopt;
        if (!staysInside(name)) return std::nullopt;
        if (const std::string path = directory + "data/" + name; isFile(path)) return Location{path};
        for (const char* folder : kPackageFolders) {
            // Entry names are matched as exact text, so the path is tidied first: "img/./a.png" is
            // looked up as "assets/Resources/img/a.png".
            const auto found = entries.find(fs::path(folder + name).lexically_normal());
            if (found != entries.end()) return Location{{}, &found->second};
        }
        if (const std::string path = directory + name; isFile(path)) return Location{path};
        return std::nullopt;
    }

    // The package's central directory, read whole and walked here: minizip's own walk reads each entry's header a
    // few bytes at a time. False for an archive that only minizip can list, such as one in zip64 form.
    bool readDirectory(const std::string& zipPath);

    // The archive handle has one current entry and one read position, so the lock is held from the
    // seek to the close. The entry comes as a copy because minizip wants a pointer to a position
    // that it may change.
    std::optional<std::string> extract(Entry entry) {
        const std::lock_guard lock(mutex);
        if (unzGoToFilePos(package.get(), &entry.position) != UNZ_OK || unzOpenCurrentFile(package.get()) != UNZ_OK) {
            return std::nullopt;
        }
        std::string bytes(entry.size, '\0');
        const int count = unzReadCurrentFile(package.get(), bytes.data(), bytes.size());
        // Closing an entry that was read to its end also checks its CRC, so damaged data gives
        // nullopt just as a short read does.
        const bool intact = unzCloseCurrentFile(package.get()) == UNZ_OK && count == static_cast<int>(bytes.size());
        return intact ? std::optional(std::move(bytes)) : std::nullopt;
    }
};

Files::Files() : m_state(std::make_unique<State>()) {}

Files::~Files() = default;

// Joining an empty last part adds the closing slash: "/tmp/app" becomes "/tmp/app/". `locate`
// relies on it when it appends names as plain text.
void Files::setFilesDirectory(const std::string& path) { m_directory = (fs::absolute(path) / "").lexically_normal(); }

namespace {

// The records of a zip archive's central directory, and where their fields lie from each record's start.
namespace directory_end {
constexpr std::uint32_t kSignature = 0x06054b50;
constexpr std::size_t kSize = 22, kLongestComment = 0xffff;
constexpr std::size_t kDisk = 4, kDirectoryDisk = 6, kEntries = 10, kLength = 12, kOffset = 16;
}  // namespace directory_end
namespace directory_entry {
constexpr std::uint32_t kSignature = 0x02014b50;
constexpr std::size_t kSize = 46, kUnpackedSize = 24, kNameLength = 28, kExtraLength = 30, kCommentLength = 32;
}  // namespace directory_entry
// A field that holds this leaves its value to the zip64 records.
constexpr std::uint32_t kInZip64Records = 0xffffffff, kEntriesInZip64Records = 0xffff;

// Starts at the highest byte: 34 12 in hex with width 2 gives 0x12, then 0x1234. The cast to
// unsigned char keeps a byte of 0x80 or more from spreading its sign over the upper bits. The
// caller checks that the bytes are there.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
std::uint32_t word(std::string_view bytes, std::size_t at) { return littleEndian(bytes, at, 4); }
std::uint32_t halfWord(std::string_view bytes, std::size_t at) { return littleEndian(bytes, at, 2); }

}  // namespace

bool Files::State::readDirectory(const std::string& zipPath) {
    namespace end = directory_end;
    namespace entry = directory_entry;
    std::ifstream file(zipPath, std::ios::binary | std::ios::ate);
    const auto readAt = [&file](std::string& bytes, std::uint64_t offset) {
        return static_cast<bool>(file.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), bytes.size()));
    };
    const std::streamoff fileSize = file ? static_cast<std::streamoff>(file.tellg()) : 0;
    if (fileSize < static_cast<std::streamoff>(end::kSize)) return false;
    const auto size = static_cast<std::uint64_t>(fileSize);
    // The end record is followed only by a comment of at most 65535 bytes, so it must begin within
    // the last 22 + 65535 = 65557 bytes.
    std::string tail(std::min<std::uint64_t>(size, end::kSize + end::kLongestComment), '\0');
    if (!readAt(tail, size - tail.size())) return false;
    // Begins one past the last place where a whole record fits, as the loop steps back before it
    // looks. In a file of exactly 22 bytes it is 1, so offset 0 is tested and the next round gives
    // up.
    std::size_t endAt = tail.size() - end::kSize + 1;
    do {
        if (endAt-- == 0) return false;
    } while (word(tail, endAt) != end::kSignature);

    const std::uint32_t count = halfWord(tail, endAt + end::kEntries), offset = word(tail, endAt + end::kOffset);
    const std::uint32_t length = word(tail, endAt + end::kLength);
    const std::uint64_t lengthBefore = size - tail.size() + endAt;  // of all that comes before the end record
    // Archives split over several disks, or with values kept in zip64 records, are left to
    // minizip. The sum is made in 64 bits so that a large offset and length can't wrap round and
    // pass.
    if (halfWord(tail, endAt + end::kDisk) != 0 || halfWord(tail, endAt + end::kDirectoryDisk) != 0 ||
        count == kEntriesInZip64Records || offset == kInZip64Records || lengthBefore < std::uint64_t{offset} + length)
        return false;
    // Bytes before the archive, as a self-extracting one has, move the directory but not the offsets it holds.
    std::string records(length, '\0');
    // The directory is found by counting back from the end record. With 100 bytes in front, offset
    // 500 and length 80, the end record lies at 680 and the directory at 600.
    if (!readAt(records, lengthBefore - length)) return false;

    std::size_t at = 0;
    for (std::uint32_t index = 0; index < count; ++index) {
        // The fixed part must fit before any of its fields is read, and `next` is checked below
        // before the name is taken, so wrong lengths end the walk instead of reading past the
        // buffer.
        if (at + entry::kSize > records.size() || word(records, at) != entry::kSignature) return false;
        const std::uint32_t unpacked = word(records, at + entry::kUnpackedSize);
        const std::size_t nameLength = halfWord(records, at + entry::kNameLength);
        const std::size_t next = at + entry::kSize + nameLength + halfWord(records, at + entry::kExtraLength) +
                                 halfWord(records, at + entry::kCommentLength);
        if (next > records.size() || unpacked == kInZip64Records) return false;
        // The position stays as the archive counts it, without any bytes in front, since minizip
        // adds those itself. Of two entries with the same name the first is kept.
        entries.emplace(
            records.substr(at + entry::kSize, nameLength),
            Entry{.position = {.pos_in_zip_directory = offset + at, .num_of_file = index}, .size = unpacked});
        at = next;
    }
    return true;
}

// False means that the archive couldn't be opened; the map is then empty and only files on disk
// are found. The path is remembered either way.
bool Files::setPackage(const std::string& zipPath) {
    m_packagePath = fs::absolute(zipPath);
    m_state->entries.clear();
    m_state->package.reset(unzOpen(zipPath.c_str()));
    unzFile package = m_state->package.get();
    if (!package) return false;
    if (m_state->readDirectory(zipPath)) return true;
    // The quick walk may have stored some entries before it gave up, so minizip's walk starts from
    // an empty map.
    m_state->entries.clear();
    for (int status = unzGoToFirstFile(package); status == UNZ_OK; status = unzGoToNextFile(package)) {
        // One byte longer than minizip is told and filled with zeros, so a name that takes up all
        // 1024 bytes still ends.
        std::array<char, kLongestEntryName + 1> name{};
        unz_file_info info{};
        State::Entry entry{};
        unzGetCurrentFileInfo(package, &info, name.data(), kLongestEntryName, nullptr, 0, nullptr, 0);
        unzGetFilePos(package, &entry.position);
        entry.size = info.uncompressed_size;
        m_state->entries.emplace(name.data(), entry);
    }
    return true;
}

bool Files::exists(const std::string& name) const { return m_state->locate(m_directory, name).has_value(); }

std::optional<std::string> Files::read(const std::string& name) const {
    const auto location = m_state->locate(m_directory, name);
    if (!location) return std::nullopt;
    return location->entry ? m_state->extract(*location->entry) : readFile(location->path);
}

std::optional<std::string> Files::require(const std::string& name) {
    auto bytes = read(name);
    if (!bytes) reportMissing(name);
    return bytes;
}

void Files::reportMissing(const std::string& name) {
    const std::lock_guard lock(m_state->mutex);
    // `insert` reports whether the name is new, so each missing name is logged once.
    if (m_state->missing.insert(name).second) logLine("missing: %s", name);
}

std::set<std::string> Files::missing() const {
    // The set is copied under the lock, so the caller can walk it while other threads add names.
    const std::lock_guard lock(m_state->mutex);
    return m_state->missing;
}

Files& files() {
    // Never destroyed, so it can still be used while other static objects are torn down at exit.
    static auto& instance = *new Files;
    return instance;
}

// Every name a table, a list or a reply gives passes here, some thousands at each start: its steps are read off the
// text as it stands, with no path built of it.
bool staysInside(std::string_view relativePath) {
    // System calls end a path at a null byte, so a name holding one would open something other
    // than what was checked.
    if (relativePath.starts_with('/') || relativePath.find('\0') != std::string_view::npos) return false;
    // Whole steps are compared: "a/../b" is refused, but "a..b" passes. An empty path has one
    // empty step and passes too.
    for (std::size_t start = 0; start <= relativePath.size();) {
        const std::size_t end = std::min(relativePath.find('/', start), relativePath.size());
        if (relativePath.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    // The size is taken before reading, so a file that shrinks in between gives nullopt, while an
    // empty one gives an empty string.
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool writeFile(const std::string& path, std::string_view bytes, FileAccess access) {
    static std::atomic<unsigned> serial;
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    // The serial gives each write its own draft, such as "save.dat.0.tmp", so two threads writing
    // one file don't mix their bytes. Being in the same folder, the draft can be renamed over the
    // file without a copy.
    const std::string draft = format("%s.%u.tmp", path, serial++);
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                                  access == FileAccess::OwnerOnly ? 0600 : 0644);
    if (descriptor < 0) return false;
    // A draft that an earlier crash left keeps the mode that it was made with.
    const bool isPrivate = access == FileAccess::Shared || ::fchmod(descriptor, 0600) == 0;
    const bool written = isPrivate && writeAll(descriptor, bytes);
    // `close` comes first so that the descriptor is released even after a failed write, and its
    // own failure also keeps the draft from replacing the file.
    if (::close(descriptor) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

}  // namespace engine
