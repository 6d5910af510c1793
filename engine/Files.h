// The app's files directory and its package. Safe on any thread once both are set.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// A relative resource name is looked for in <files>/data/, in the package under assets/Resources/ (or assets/), and in
// <files>/; one that climbs out with ".." is never found. An absolute name is read as it stands.
class Files {
public:
    Files();
    ~Files();

    void setFilesDirectory(const std::string& path);
    // Absolute, and ends with "/".
    const std::string& filesDirectory() const { return m_directory; }
    bool setPackage(const std::string& zipPath);
    const std::string& packagePath() const { return m_packagePath; }

    bool exists(const std::string& name) const;
    std::optional<std::string> read(const std::string& name) const;
    // `read` for something that the game cannot do without: its absence is logged and remembered.
    std::optional<std::string> require(const std::string& name);
    void reportMissing(const std::string& name);
    std::set<std::string> missing() const;

private:
    struct State;

    std::string m_directory;
    std::string m_packagePath;
    std::unique_ptr<State> m_state;
};

Files& files();

// True for a relative path without a ".." step.
bool staysInside(std::string_view relativePath);
std::optional<std::string> readFile(const std::string& path);

enum class FileAccess { Shared, OwnerOnly };
// Makes the folders, writes beside the file and renames: a kill at any moment leaves the old file or the new one.
bool writeFile(const std::string& path, std::string_view bytes, FileAccess access = FileAccess::Shared);

}  // namespace engine
