/*
 * Looks up collection items by id in a table that getData() must bind first; until then the
 * lookups find no row.
 */
#include "game/core/CnpcGiftItem.h"

#include "game/core/ZamUtility.h"
#include "game/core/cZamPlistManager.h"

const PlistTable* CnpcGiftItem::getData() {
    logLine(">> CmtrlItem::getData() start");
    // Once the catalogue has emptied the slot, the share bound earlier is the only one left.
    if (SharedTable table = cZamPlistManager::GetInstance()->table(Table::NpcGift)) m_NPCGIFTITEMS = table;
    logLine(">> CmtrlItem::getData() end");
    return getM_NPCGIFTITEMS();
}

const std::string* CnpcGiftItem::textOf(const char* key, int id) {
    // Points into the bound table, so the text lives no longer than that table.
    return ZamUtility::valueForKeyString(key, findRow(getM_NPCGIFTITEMS(), "CollectionID", id));
}

const std::string* CnpcGiftItem::getName(int id) { return textOf("CollectItemName", id); }

const std::string* CnpcGiftItem::getImageName(int id) { return textOf("CollectItemImg", id); }

// A picture named "cat.png" gives "Mtr/cat.png"; an item without a picture text gives nullopt, not
// a bare folder.
std::optional<std::string> CnpcGiftItem::getUrl(int id) {
    const std::string* image = getImageName(id);
    if (!image) return std::nullopt;
    return MakeCCString("Mtr/%s", image->c_str());
}
