// The files that every patch run brings up to date, and the text files that describe the content server.
#pragma once

#include "game/app/patch/cPatchManager.h"

#include <string_view>
#include <vector>

namespace patch {

inline constexpr const char* kTableFolder = "/Plist";
inline constexpr const char* kNoticeFolder = "/Notice";

struct FileSet {
    const char* folder;
    std::vector<std::string> names;
};

FileSet sounds();
FileSet tables();
FileSet animations();
// The game cannot start without these.
FileSet requiredTables();
std::vector<std::string> localFolders();

// The first field of each line, up to the first empty line.
std::vector<std::string> firstFields(std::string_view text);
// Up to the first line that lacks a field. A key that would leave the files directory is left out.
std::map<std::string, tResouceFileInfo> parseDownloadList(std::string_view text);

}  // namespace patch
