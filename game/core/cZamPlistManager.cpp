/*
 * Keeps the game's tables in memory, one shared table for each slot. Loading goes through a fixed
 * list of slots and files and reuses a table when its file's stamp is unchanged. Readers either
 * share a table through table, borrow its rows through rows, or empty the slot through take. Slots
 * that name the same file end a load holding the same table. A file that cannot be read leaves a
 * null table, which rows presents as an empty one.
 */
#include "game/core/cZamPlistManager.h"

#include "game/core/ZamUtility.h"

#include <sys/stat.h>

#include <utility>

namespace {

struct TableFile {
    Table slot;
    const char* name;
};

// Order matters where slots share a file: the first one listed decides whether the file is read
// again, and the later ones take over its table.
constexpr TableFile kTableFiles[] = {
    {Table::GameData, "gameData.plist"},
    {Table::CharacItemsKept, "CharacItems.plist"},
    {Table::Furnitures, "ShopItems.plist"},
    {Table::ShopItemsKept, "ShopItems.plist"},
    {Table::Mtrl, "MTRL.plist"},
    {Table::CatMtrl, "catMTRL.plist"},
    {Table::License, "license.plist"},
    {Table::LicenseKept, "license.plist"},
    {Table::LicenseSet, "license_set.plist"},
    {Table::FurnitureSet, "Furniture_set.plist"},
    {Table::Album, "album.plist"},
    {Table::BoxItems, "BoxItems.plist"},
    {Table::BoxList, "BoxList.plist"},
    {Table::NpcGift, "npcGIFT.plist"},
    {Table::BeautyMtrl, "beautyMTRL.plist"},
    {Table::CharacItems, "CharacItems.plist"},
    {Table::Advice, "advice.plist"},
    {Table::AdviceMent, "adviceMent.plist"},
    {Table::ServiceMent, "Service_ment.plist"},
    {Table::ShopExtend, "ShopExtendTable.plist"},
    {Table::GiftMent, "giftMent.plist"},
    {Table::Npc, "NPC.plist"},
    {Table::NpcItemDrop, "NPCitemdropBase.plist"},
    {Table::DropBase, "dropBase.plist"},
    {Table::LevelCap, "levelCap.plist"},
    {Table::Room, "room.plist"},
    {Table::NpcPart, "npc_part.plist"},
    {Table::Sound, "sound.plist"},
    {Table::Gold, "Gold.plist"},
    {Table::Cash, "Cash.plist"},
    {Table::Training, "Trainning.plist"},
    {Table::Collect, "collect.plist"},
    {Table::Comm, "comm.plist"},
    {Table::CommReward, "comm_reward.plist"},
    {Table::SubMenuCap, "submenu_cap.plist"},
    {Table::KakaoMessage, "kakao_message.plist"},
    {Table::LevelExp, "level_xp.plist"},
    {Table::Work, "work.plist"},
    {Table::ChallengeQuest, "ChallengeQuest.plist"},
    {Table::WeeklyQuest, "WeeklyQuest.plist"},
    {Table::LevelUpMent, "levelup_ment.plist"},
    {Table::Task, "Task.plist"},
    {Table::Notice, "notice.plist"},
    {Table::EpQuest, "epquest.plist"},
    {Table::ExtQuest, "exquest.plist"},
    {Table::EventQuest, "evequest.plist"},
    {Table::DailyQuest, "dailyquest.plist"},
    {Table::AllCleanItem, "allcleanItem.plist"},
    {Table::ShopStep, "shopstep.plist"},
    {Table::ShopMent, "shopment.plist"},
    {Table::LevelReward, "level_reward.plist"},
    {Table::GrowTable, "grow_table.plist"},
    {Table::BabyTable, "baby_table.plist"},
    {Table::GrowReward, "grow_reward.plist"},
    {Table::BabyReward, "baby_reward.plist"},
    {Table::Post, "post.plist"},
    {Table::OutNpc, "out_npc.plist"},
    {Table::Pet, "pet.plist"},
    {Table::ExpansionMap, "ExpansionMap.plist"},
    {Table::CommPet, "comm_pet.plist"},
    {Table::Breeding, "breeding.plist"},
    {Table::CollectionSet, "collectionset.plist"},
    {Table::AttendEvent, "attendevent.plist"},
    {Table::MinigameBox, "Minigame_box.plist"},
    {Table::MinigameRecycle, "Minigame_recycle.plist"},
    {Table::MinigameBoxLevel, "Minigame_box_level.plist"},
    {Table::MinigameBoxReward, "Minigame_box_reward.plist"},
};

}  // namespace

cZamPlistManager* cZamPlistManager::GetInstance() {
    // Built on the first call and owned by the function, so callers must not delete the pointer.
    static cZamPlistManager instance;
    return &instance;
}

// Identifies a file's state without reading its content; no stamp means that stat failed.
std::optional<cZamPlistManager::FileStamp> cZamPlistManager::stampOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    constexpr std::int64_t kNanoseconds = 1'000'000'000;
    // Multiplying by a 64-bit constant keeps the sum from overflowing where seconds are 32-bit: 2
    // seconds and 5 nanoseconds give 2000000005.
    return FileStamp{.inode = status.st_ino,
                     .size = static_cast<std::uint64_t>(status.st_size),
                     .modified = status.st_mtim.tv_sec * kNanoseconds + status.st_mtim.tv_nsec};
}

// A patch loads the tables twice over, the second time from the same files, and several slots share a file: each
// file is read once, and again only when it is a new one or its table was handed to a catalogue.
void cZamPlistManager::loadAllPlistFiles() {
    logLine("loadAllPlistFiles");
    // Both maps are moved out first, so a stamp or table survives only if the loop below puts it
    // back.
    const std::map<Table, SharedTable> previous = std::exchange(m_tables, {});
    const std::map<Table, FileStamp> stamps = std::exchange(m_stamps, {});
    std::map<std::string, SharedTable> readNow;
    for (const auto& [slot, name] : kTableFiles) {
        const std::string path = ZamUtility::getResourceFilePath("/Plist", name);
        // Taken before the file is read, so a change during reading gives a different stamp at the
        // next load and the file is read again.
        const std::optional<FileStamp> stamp = stampOf(path);
        const auto kept = previous.find(slot);
        const auto stampThen = stamps.find(slot);
        SharedTable& table = m_tables[slot];
        // Checked before the stamps: if only the second of two sharing slots was emptied by take,
        // it gets the first one's kept table without reading the file. A failed read is remembered
        // as well and not repeated in this pass.
        if (const auto shared = readNow.find(path); shared != readNow.end()) {
            // Copies the shared pointer, not the rows.
            table = shared->second;
        } else if (stamp && kept != previous.end() && kept->second && stampThen != stamps.end() &&
                   stampThen->second == *stamp) {
            // Needs a table that is still there as well as an equal stamp; a slot emptied by take
            // is null and fails that test.
            table = kept->second;
        } else {
            table = ZamUtility::getListFromXml(path);
        }
        readNow[path] = table;
        if (stamp) m_stamps[slot] = *stamp;
    }
    set_plistLoaded(true);
}

// The caller shares ownership, so the table outlives a later reload or take.
SharedTable cZamPlistManager::table(Table slot) const {
    const auto found = m_tables.find(slot);
    return found != m_tables.end() ? found->second : nullptr;
}

// The reference does not keep the table alive. It can dangle once the slot is reloaded, taken or
// set, so code that holds on to rows should use table instead.
const PlistTable& cZamPlistManager::rows(Table slot) const {
    static const PlistTable kNoRows;
    const PlistTable* held = table(slot).get();
    return held ? *held : kNoRows;
}

// Leaves the slot null, so rows returns nothing until the next load or setTable. The memory is
// freed when the last holder lets go, which may be another slot with the same file.
SharedTable cZamPlistManager::take(Table slot) { return std::exchange(m_tables[slot], nullptr); }

void cZamPlistManager::setTable(Table slot, PlistTable rows) {
    // Replaces the slot's pointer instead of editing the rows, so those who already share the old
    // table keep seeing it unchanged.
    m_tables[slot] = std::make_shared<const PlistTable>(std::move(rows));
}
