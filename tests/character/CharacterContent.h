// Puts the baked animation files and part pictures where the patch would.
#pragma once

#include <filesystem>

#include "game/app/patch/cPatchManager.h"
#include "game/core/ZamUtility.h"
#include "tests/support/Sandbox.h"

inline void installCharacterContent() {
    namespace fs = std::filesystem;
    std::map<std::string, tResouceFileInfo> list;
    for (const std::string folder : {"/Zamdata", "/Images"}) {
        const std::string local = PATH_ANDROID_NOS_RESOURCE() + folder;
        fs::copy(sandbox::contentDirectory() + "public/patch_new" + folder, local,
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        for (const fs::path& file : fs::directory_iterator(local)) {
            list[folder + "/" + file.filename().string()].crc = ZamUtility::getCRC32(file);
        }
    }
    cPatchManager::GetInstance()->setDownloadList(std::move(list));
}
