/*
 * Loads the collection sets and keeps the player's progress inside the same records, so the
 * catalogue changes during play. Gains arrive through updateCondition, which marks conditions as
 * done; the status queries then read those flags, and updateRewarded closes a set by its clerk.
 * setStatus overwrites the progress of a set directly, and forgetProgress uses it to blank them
 * all.
 */
#include "game/data/items/CollectionSetManager.h"

#include "game/data/Columns.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/staff/NpcManager.h"

const Columns<CollectionSetData> kColumns{
    {"id", &CollectionSetData::id},
    {"rewardnpc_id", &CollectionSetData::rewardNpc},
    {"condition_type", &CollectionSetData::conditionType},
    {"condition_array", &CollectionSetData::conditions},
};

// Guards the five-slot arrays: 0 to 4 pass, while -1 and 5 are refused.
static bool isCondition(int index) { return index >= 0 && index < kCollectionConditions; }

static bool meets(eConditionType type, int condition, int value) {
    // Cats must match by id, but furniture matches by Kind. A condition naming piece 12 is met by
    // piece 57 if both have the same Kind; an id missing from the furniture catalogue meets
    // nothing.
    if (type != eConditionType::Furniture) return condition == value;
    const FurnitureData* required = FurnituresManager::getInstance()->getItemByID(condition);
    const FurnitureData* gained = FurnituresManager::getInstance()->getItemByID(value);
    return required && gained && required->Kind == gained->Kind;
}

CollectionSetManager::CollectionSetManager()
    : Catalogue(readRecords(cZamPlistManager::GetInstance()->rows(Table::CollectionSet), kColumns)) {}

const CollectionSetData* CollectionSetManager::getItemByName(const std::string& name) const {
    return findIf([&](const CollectionSetData& set) {
        // The set stores only the clerk's id, so the name comes from the clerk catalogue. A set
        // whose clerk is not found there is passed over.
        const NpcData* clerk = NpcManager::getInstance()->getItemByNpcID(set.rewardNpc);
        return clerk && clerk->npc_nm == name;
    });
}

int CollectionSetManager::getConditionBySetid(int id, int index) const {
    const CollectionSetData* set = getItemByID(id);
    // An index out of range gives 0 too, just like an unknown set.
    return set && isCondition(index) ? set->conditions[index] : 0;
}

bool CollectionSetManager::getStatusBySetid(int id, int index) const {
    const CollectionSetData* set = getItemByID(id);
    return set && isCondition(index) && set->done[index];
}

bool CollectionSetManager::IsCompleted(int id) const {
    const CollectionSetData* set = getItemByID(id);
    return set && std::ranges::all_of(set->done, std::identity());
}

int CollectionSetManager::updateCondition(eConditionType type, int value, bool done) {
    for (CollectionSetData& set : m_records) {
        if (set.conditionType != type) continue;
        // The exchange writes the new flag and yields the old one. When a gain matches slots 0 and
        // 1 and slot 0 is already done, the search moves on, marks slot 1 and returns, so one gain
        // fills one slot.
        for (int i = 0; i < kCollectionConditions; ++i)
            if (meets(type, set.conditions[i], value) && !std::exchange(set.done[i], done)) return set.id;
    }
    return 0;
}

void CollectionSetManager::updateRewarded(int npcId) {
    // Marks each set that names this clerk, not just the first.
    for (CollectionSetData& set : m_records)
        if (set.rewardNpc == npcId) set.rewarded = true;
}

void CollectionSetManager::setStatus(int id, const ConditionFlags& done, bool rewarded) {
    for (CollectionSetData& set : m_records) {
        if (set.id != id) continue;
        set.done = done;
        set.rewarded = rewarded;
    }
}

void CollectionSetManager::forgetProgress() {
    // setStatus changes fields in place and never resizes the records, so calling it inside this
    // loop does not disturb the iteration.
    for (const CollectionSetData& set : m_records) setStatus(set.id, {}, false);
    setRewardSetID(0);
    setIsFurQuick(false);
}
