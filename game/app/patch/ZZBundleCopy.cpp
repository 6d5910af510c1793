/*
 * Empties, makes and fills folders for the patch code. Plain folders are read through the file
 * system, while the app's own resources are read as entries of the package archive with ZipReader.
 * The copies take only the files directly in a folder and stop at the first one that fails,
 * leaving the earlier ones in place. Results are given as numbers, mostly those of Result.
 */
#include "game/app/patch/ZZBundleCopy.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "game/app/patch/ZipReader.h"
#include "game/core/ZamUtility.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

constexpr std::size_t kLongestPath = 511;
constexpr const char* kPackageResources = "assets/Resources/";
constexpr mode_t kFolderMode = 0755;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File open(const std::string& path, const char* mode) { return {std::fopen(path.c_str(), mode), &std::fclose}; }

// Asks by opening the folder, so one that exists but cannot be read counts as missing.
bool isFolder(const std::string& path) {
    DIR* folder = opendir(path.c_str());
    if (folder) closedir(folder);
    return folder != nullptr;
}

// The path without its last `level` parts; none when it has fewer slashes than that.
std::optional<std::string> cutPath(const std::string& path, int level) {
    // For "/a/b/c", level 1 gives "/a/b", level 3 gives an empty path, and level 4 gives none.
    std::string cut = path;
    for (int step = 0; step < level; ++step) {
        const auto slash = cut.rfind('/');
        if (slash == std::string::npos) return std::nullopt;
        cut.resize(slash);
    }
    return cut;
}

}  // namespace

ZZBundleCopy::Result ZZBundleCopy::deleteDirectoryAllFiles(const std::string& directory) const {
    std::error_code error;
    std::filesystem::directory_iterator entry(directory, error);
    if (error) return Result::CannotOpen;
    // A failed increment turns the iterator into the end iterator. The loop then stops, and the
    // error it left decides the result below.
    for (; entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const bool regular = entry->is_regular_file(error);
        if (error) return Result::CannotExamine;
        if (regular) std::filesystem::remove(*entry, error);
    }
    return error ? Result::CannotExamine : Result::Done;
}

int ZZBundleCopy::copyBundleResourceToAnotherDir(const char* relPath, const char* destRel) const {
    if (!relPath) return 1;
    const std::string source = engine::files().packagePath() + "/" + kPackageResources + relPath;
    const std::string destination = PATH_ANDROID_NOS_RESOURCE() + (destRel ? destRel : relPath);
    engine::logLine("Resource Copy : [%s]---[%s]", source, destination);
    // The package is an archive, so its folder is read from there.
    ZipReader package(engine::files().packagePath());
    if (!package.isOpen()) return static_cast<int>(Result::CannotOpen);
    if (!isFolder(destination)) return static_cast<int>(Result::CannotCopy);
    // The closing slash keeps out folders whose names merely begin alike: "Sound" must not match
    // "Sound2".
    const std::string prefix = kPackageResources + std::string(relPath) + "/";
    bool found = false, copied = true;
    package.forEach([&](const ZipReader::Entry& entry) {
        if (!entry.name.starts_with(prefix)) return true;
        // Set before the name is examined, so a folder that holds nothing but subfolders still
        // counts as found and gives Done.
        found = true;
        const std::string name = entry.name.substr(prefix.size());
        // What is left after the prefix is a direct file only if it has no slash: "bg.mp3" is
        // copied, "x/bg.mp3" is not. An empty name is the entry of the folder itself.
        if (name.empty() || name.find('/') != std::string::npos) return true;
        copied = package.extract(entry, destination + "/", name);
        return copied;
    });
    if (!found) return static_cast<int>(Result::CannotOpen);
    return static_cast<int>(copied ? Result::Done : Result::CannotCopy);
}

int ZZBundleCopy::copyDirectory(const std::string& source, const std::string& destination, const char*) const {
    engine::logLine("copyDirectory----[%s][%s]", source, destination);
    DIR* folder = opendir(source.c_str());
    if (!folder) return static_cast<int>(Result::CannotOpen);
    Result result = Result::Done;
    while (const dirent* entry = readdir(folder)) {
        const std::string path = source + "/" + entry->d_name;
        // A path of more than 511 characters is skipped without changing the result.
        if (path.size() > kLongestPath) continue;
        struct stat status {};
        if (stat(path.c_str(), &status) != 0) {
            result = Result::CannotExamine;
            break;
        }
        // This also passes over "." and "..", which readdir lists like other entries.
        if (!S_ISREG(status.st_mode)) continue;
        if (copyFile(path, destination + "/" + entry->d_name) != 1) {
            // Leaving by break rather than by return makes sure that the folder is closed below.
            result = Result::CannotCopy;
            break;
        }
    }
    closedir(folder);
    return static_cast<int>(result);
}

int ZZBundleCopy::copyFile(const std::string& source, const std::string& destination) const {
    // The source is opened first, because opening the destination for writing empties it; a
    // missing source thus leaves an existing destination alone.
    const File from = open(source, "rb");
    if (!from) return 0;
    const File to = open(destination, "wb");
    if (!to) return 0;
    char buffer[8192];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, from.get())) > 0;)
        if (std::fwrite(buffer, 1, read, to.get()) != read) return 0;
    return 1;
}

void ZZBundleCopy::makeDirectoryInDest(const char* path, int level) const {
    if (!path || std::char_traits<char>::length(path) > kLongestPath) return;
    const auto target = cutPath(path, level);
    if (!target || target->empty() || isFolder(*target)) return;
    // mkdir makes one level only. With "/f/a/b", level 0 and just "/f" present, it fails; level 1
    // then makes "/f/a", and the call below goes back to level 0 for "/f/a/b".
    if (mkdir(target->c_str(), kFolderMode) != 0) {
        // Something that cannot be opened as a folder has this name, so going up to the parents
        // would not help.
        if (errno == EEXIST) return;
        return makeDirectoryInDest(path, level + 1);
    }
    if (level > 0) makeDirectoryInDest(path, level - 1);
}
