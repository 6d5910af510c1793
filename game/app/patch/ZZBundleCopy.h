// Housekeeping for folders of the files directory.
#pragma once

#include <string>

class ZZBundleCopy {
public:
    enum class Result { Done = 0, CannotOpen = 2, CannotExamine = 3 };

    // Deletes the regular files directly in the folder; its subfolders stay.
    Result deleteDirectoryAllFiles(const std::string& directory) const;
};
