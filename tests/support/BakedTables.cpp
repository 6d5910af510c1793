#include "tests/support/BakedTables.h"

#include <filesystem>

#include "game/core/Engine.h"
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
    for (Table slot : {Table::Furnitures, Table::ShopItemsKept})
        cZamPlistManager::GetInstance()->setTable(slot, furniture);
}

}  // namespace sandbox
