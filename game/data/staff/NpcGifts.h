// The gifts that a clerk can be given ("npcGIFT.plist"), the player's stock of them, and their chance to drop.
#pragma once

#include <string>

#include "game/data/Catalogue.h"
#include "game/data/Holding.h"

struct NpcGiftData {
    int rowIndex = -1;
    int CollectionID = 0;
    std::string CollectItemImg;
    std::string CollectItemName;
};

class NpcGiftManager : public Catalogue<NpcGiftManager, NpcGiftData> {
public:
    NpcGiftManager();

    const NpcGiftData* getItemByID(int id) const { return findBy(&NpcGiftData::CollectionID, id); }
    int getAllGiftItemCount() const { return count(); }
};

struct InvenNpcGiftInfo {
    int id = 0;
    int amount = 0;
};

class NpcGiftInven : public Holding<NpcGiftInven, InvenNpcGiftInfo> {
public:
    InvenNpcGiftInfo* get(int id) const { return findBy(&InvenNpcGiftInfo::id, id); }
    InvenNpcGiftInfo* getNpcGift(int id) const { return get(id); }

    InvenNpcGiftInfo* set(int id, int amount);
    InvenNpcGiftInfo* add(int id, int amount);
    // Null when the last one was given away, or there was none.
    InvenNpcGiftInfo* decAmount(int id);
};

// Chances are in percent.
struct NpcItemDropData {
    int lowlevel = -1;
    int uplevel = -1;
    int myChance = -1;
    int friendChance = -1;
    int random = -1;
    int have = -1;
    int employee = -1;

    bool covers(int level) const { return lowlevel <= level && level <= uplevel; }
};

class NpcItemDropManager : public Catalogue<NpcItemDropManager, NpcItemDropData> {
public:
    enum class Shop : int { Own = 0, Friend = 1 };

    NpcItemDropManager();

    const NpcItemDropData* getItemByLevel(int level) const;
    // Null when nothing drops.
    const NpcGiftData* getDropItemByLevel(int level, Shop where) const;
    int getItemIdNumber(const NpcItemDropData* row) const;
};
