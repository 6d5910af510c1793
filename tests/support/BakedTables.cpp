/*
 * Fills the game's table store and its patch folders from the baked content, so that tests need no
 * download. loadTables copies the plist files, has the game load them, and then sets the furniture
 * table from the server's reader; installPatched copies resource folders and registers their
 * checksums with the patch manager.
 */
#include "tests/support/BakedTables.h"

#include <filesystem>

#include "game/app/patch/cPatchManager.h"
#include "game/core/Engine.h"
#include "game/core/ZamUtility.h"
#include "game/core/cZamPlistManager.h"
#include "server/core/Tables.h"
#include "tests/support/Sandbox.h"

namespace sandbox {

void loadTables() {
    const std::string folder = files().filesDirectory() + "Plist";
    std::filesystem::create_directories(folder);
    std::filesystem::copy(contentDirectory() + "public/patch_new/Plist", folder,
                          std::filesystem::copy_options::skip_existing | std::filesystem::copy_options::recursive);
    cZamPlistManager::GetInstance()->loadAllPlistFiles();

    // The furniture table is served zipped.
    server::Tables served(contentDirectory());
    PlistTable furniture;
    for (const server::Row& row : served.rows("ShopItems")) furniture.emplace_back(row.cells.begin(), row.cells.end());
    // Both slots get the same rows.
    for (Table slot : {Table::Furnitures, Table::ShopItemsKept})
        cZamPlistManager::GetInstance()->setTable(slot, furniture);
}

void installPatched(std::initializer_list<std::string> folders) {
    namespace fs = std::filesystem;
    std::map<std::string, tResouceFileInfo> list;
    for (const std::string& folder : folders) {
        const std::string local = PATH_ANDROID_NOS_RESOURCE() + folder;
        fs::create_directories(local);
        fs::copy(contentDirectory() + "public/patch_new" + folder, local,
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        // Keys are the folder as passed plus the file name, such as "/Tile/a.png", and not the
        // local path.
        for (const fs::path& file : fs::directory_iterator(local))
            list[folder + "/" + file.filename().string()].crc = ZamUtility::getCRC32(file);
    }
    // Handed over once, after the loop, so the list covers all the folders of the call.
    cPatchManager::GetInstance()->setDownloadList(std::move(list));
}

}  // namespace sandbox
