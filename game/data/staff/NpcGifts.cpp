/*
 * Handles gifts from their drop to the player's stock. getDropItemByLevel finds the row for the
 * level, rolls for whether a gift drops at all, and lets getItemIdNumber choose which, with the
 * help of the placed clerks and their gift talk. NpcGiftInven keeps one amount per gift id and
 * erases an entry when decAmount takes its last piece.
 */
#include "game/data/staff/NpcGifts.h"

#include "game/core/Engine.h"
#include "game/core/Saturating.h"
#include "game/data/ClassLock.h"
#include "game/data/Columns.h"
#include "game/data/staff/CNpcMentDataManager.h"
#include "game/data/staff/NpcInven.h"

namespace {

const Columns<NpcGiftData> kGiftColumns{{"CollectItemName", &NpcGiftData::CollectItemName},
                                        {"CollectionID", &NpcGiftData::CollectionID},
                                        {"CollectItemImg", &NpcGiftData::CollectItemImg}};

const Columns<NpcItemDropData> kDropColumns{
    {"lowlevel", &NpcItemDropData::lowlevel}, {"uplevel", &NpcItemDropData::uplevel},
    {"myChance", &NpcItemDropData::myChance}, {"friendChance", &NpcItemDropData::friendChance},
    {"random", &NpcItemDropData::random},     {"have", &NpcItemDropData::have},
    {"employee", &NpcItemDropData::employee}};

// The id of the clerk's talk row doubles as the id of the gift.
int giftOf(const NpcGiftMentData* talk) { return talk ? talk->NPC_id : kNoId; }

}  // namespace

NpcGiftManager::NpcGiftManager() : Catalogue(readRecords(Table::NpcGift, kGiftColumns)) {
    for (const NpcGiftData& gift : m_records) {
        logLine("NAME: %s/ID: %d/img: %s/", gift.CollectItemName, gift.CollectionID, gift.CollectItemImg);
    }
}

InvenNpcGiftInfo* NpcGiftInven::set(int id, int amount) {
    const ClassLock<NpcGiftInven> lock;
    InvenNpcGiftInfo* gift = get(id);
    if (!gift) return append({id, amount});
    gift->amount = amount;
    return gift;
}

InvenNpcGiftInfo* NpcGiftInven::add(int id, int amount) {
    // A gift not yet held counts as 0, and the sum stops at the limit instead of overflowing.
    return set(id, saturatingAdd(get(id) ? get(id)->amount : 0, amount));
}

InvenNpcGiftInfo* NpcGiftInven::decAmount(int id) {
    const ClassLock<NpcGiftInven> lock;
    InvenNpcGiftInfo* gift = get(id);
    // Null means either an unknown gift or that the last piece went: 2 becomes 1 and the entry
    // stays, 1 becomes 0 and it is erased.
    if (!gift || --gift->amount != 0) return gift;
    erase(gift);
    return nullptr;
}

NpcItemDropManager::NpcItemDropManager() : Catalogue(readRecords(Table::NpcItemDrop, kDropColumns)) {}

const NpcItemDropData* NpcItemDropManager::getItemByLevel(int level) const {
    return findIf([level](const NpcItemDropData& row) { return row.covers(level); });
}

const NpcGiftData* NpcItemDropManager::getDropItemByLevel(int level, Shop where) const {
    const List rows = listIf([level](const NpcItemDropData& row) { return row.covers(level); });
    if (rows.empty() || (where != Shop::Own && where != Shop::Friend)) return nullptr;
    // Where rows overlap, the last one in the table decides.
    const NpcItemDropData* row = rows.back();
    // With a chance of 20, a roll of 19 drops a gift and a roll of 20 does not.
    if (rollPercent() >= (where == Shop::Own ? row->myChance : row->friendChance)) return nullptr;
    return NpcGiftManager::getInstance()->getItemByID(getItemIdNumber(row));
}

int NpcItemDropManager::getItemIdNumber(const NpcItemDropData* row) const {
    const NpcInven& clerks = *NpcInven::getInstance();
    const CNpcMentDataManager& talks = *CNpcMentDataManager::getInstance();
    // One roll serves all three ways, so their shares are added up: with random 30 and have 50, a
    // roll below 30 draws a gift number, 30 to 79 takes a talk row, and 80 or more takes the gift
    // of a placed clerk.
    const int roll = rollPercent();
    if (roll < row->random) return Random::below(NpcGiftManager::getInstance()->getAllGiftItemCount());
    if (roll < row->random + row->have)
        return giftOf(talks.at(Random::below(clerks.getCount(STATE_NPC_BATCH::Placed))));
    // With no clerk placed this is null, and kNoId goes back in place of a gift id.
    const InvenNpcInfo* clerk = pickRandom(allIf(clerks.getList(), &InvenNpcInfo::isPlaced));
    return clerk ? giftOf(talks.getItemByID(clerk->key)) : kNoId;
}
