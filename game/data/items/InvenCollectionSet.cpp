/*
 * Holds a separate copy of a set's condition flags beside a pointer to its catalogue record.
 * Completion is judged from the copy, the reward from the catalogue.
 */
#include "game/data/items/InvenCollectionSet.h"

#include "game/data/ClassLock.h"

bool InvenCollectionSetInfo::isCompleted() const { return std::ranges::all_of(done, std::identity()); }

// Needs data to be non-null, which add ensures by refusing unknown sets.
bool InvenCollectionSetInfo::isRewarded() const { return data->rewarded; }

InvenCollectionSetInfo* InvenCollectionSet::add(int setId, const ConditionFlags& done) {
    const ClassLock<InvenCollectionSet> lock;
    const CollectionSetData* set = CollectionSetManager::getInstance()->getItemByID(setId);
    return set ? append({setId, set, done}) : nullptr;
}
