// Housekeeping for folders of the files directory, and the copy of a resource folder of the package into it.
#pragma once

#include <string>

class ZZBundleCopy {
public:
    enum class Result { Done = 0, CannotOpen = 2, CannotExamine = 3, CannotCopy = 4 };

    // Deletes the regular files directly in the folder; its subfolders stay.
    Result deleteDirectoryAllFiles(const std::string& directory) const;

    // Copies the files directly in the package's resource folder `relPath` to the files directory, under `destRel`
    // or else under the same name; 1 without a folder. The destination folder must exist.
    int copyBundleResourceToAnotherDir(const char* relPath, const char* destRel) const;
    // The regular files directly in `source`, into `destination`, which must exist; subfolders are not copied.
    int copyDirectory(const std::string& source, const std::string& destination, const char* name = nullptr) const;
    // 1 when copied byte for byte, 0 when either file cannot be opened.
    int copyFile(const std::string& source, const std::string& destination) const;
    // Makes the folder the path names with `level` of its last parts cut off, and any missing parents of it.
    void makeDirectoryInDest(const char* path, int level) const;
};
