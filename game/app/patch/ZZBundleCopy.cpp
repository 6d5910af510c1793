#include "game/app/patch/ZZBundleCopy.h"

#include <filesystem>

ZZBundleCopy::Result ZZBundleCopy::deleteDirectoryAllFiles(const std::string& directory) const {
    std::error_code error;
    std::filesystem::directory_iterator entry(directory, error);
    if (error) return Result::CannotOpen;
    for (; entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const bool regular = entry->is_regular_file(error);
        if (error) return Result::CannotExamine;
        if (regular) std::filesystem::remove(*entry, error);
    }
    return error ? Result::CannotExamine : Result::Done;
}
