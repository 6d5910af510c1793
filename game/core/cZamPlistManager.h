// Holds the content tables between the patch and the moment each catalogue has copied its own.
#pragma once

#include "game/core/Plist.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

/// One slot for each use of a table. A file with two readers has a second, "Kept" slot that nobody gives back.
enum class Table {
    GameData,
    CharacItemsKept,
    Furnitures,
    ShopItemsKept,
    Mtrl,
    CatMtrl,
    License,
    LicenseKept,
    LicenseSet,
    FurnitureSet,
    Album,
    BoxItems,
    BoxList,
    NpcGift,
    BeautyMtrl,
    CharacItems,
    Advice,
    AdviceMent,
    ServiceMent,
    ShopExtend,
    GiftMent,
    Npc,
    NpcItemDrop,
    DropBase,
    LevelCap,
    Room,
    NpcPart,
    Sound,
    Gold,
    Cash,
    Training,
    Collect,
    Comm,
    CommReward,
    SubMenuCap,
    KakaoMessage,
    LevelExp,
    Work,
    ChallengeQuest,
    WeeklyQuest,
    LevelUpMent,
    Task,
    Notice,
    EpQuest,
    ExtQuest,
    EventQuest,
    DailyQuest,
    AllCleanItem,
    ShopStep,
    ShopMent,
    LevelReward,
    GrowTable,
    BabyTable,
    GrowReward,
    BabyReward,
    Post,
    OutNpc,
    Pet,
    ExpansionMap,
    CommPet,
    CollectionSet,
    AttendEvent,
    MinigameBox,
    MinigameRecycle,
    MinigameBoxLevel,
    MinigameBoxReward,
    Breeding,  // which file fills the pairs is ours to choose; their times stay without one

    // No file is loaded into these: their readers find nothing.
    LicenseDesc,
    FurnitureManagerData,
    MtrlPrice,
    MainVars,
    Collection,
    MagicBox,
    MagicBoxItem,
    BreedingResult,
    PackageItem,
};

class cZamPlistManager {
public:
    static cZamPlistManager* GetInstance();

    /// Reads every table from the files directory. One that cannot be read leaves its slot null. A table whose file is
    /// the very one that was read the last time stays as it was.
    void loadAllPlistFiles();
    void ClearData() { m_tables.clear(); }
    bool get_plistLoaded() const { return m_plistLoaded; }
    void set_plistLoaded(bool loaded) { m_plistLoaded = loaded; }

    /// The table in a slot, or null.
    SharedTable table(Table slot) const;
    /// Its rows, none for a null slot. Good until the slot is given back or reloaded.
    const PlistTable& rows(Table slot) const;
    /// Hands the table (or null) to its catalogue and empties the slot.
    SharedTable take(Table slot);
    void setTable(Table slot, PlistTable rows);

    /// Reads a table from a full path; unlike ZamUtility::getListFromXml, it reads an empty value as "0".
    static SharedTable loadFromXML(const std::string& path);

private:
    // Tells a file from the one read before: a patch or a download writes a new file in the old one's place.
    struct FileStamp {
        std::uint64_t inode = 0, size = 0;
        std::int64_t modified = 0;  // ns
        bool operator==(const FileStamp&) const = default;
    };
    static std::optional<FileStamp> stampOf(const std::string& path);

    std::map<Table, SharedTable> m_tables;
    std::map<Table, FileStamp> m_stamps;  // of the file each table was read from
    bool m_plistLoaded = false;
};
