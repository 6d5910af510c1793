// Progress in the collection sets, kept apart from their catalogue.
#pragma once

#include "game/data/Holding.h"
#include "game/data/items/CollectionSetManager.h"

struct InvenCollectionSetInfo {
    void init(const ConditionFlags& flags) { done = flags; }
    bool isCompleted() const;
    bool isRewarded() const;

    int setId = kNoId;
    const CollectionSetData* data = nullptr;
    ConditionFlags done{};
};

class InvenCollectionSet : public Holding<InvenCollectionSet, InvenCollectionSetInfo> {
public:
    // Null when the catalogue lacks the set.
    InvenCollectionSetInfo* add(int setId, const ConditionFlags& done);
    InvenCollectionSetInfo* getCollectionSet(int setId) const { return findBy(&InvenCollectionSetInfo::setId, setId); }
    List getLisByConditionType(eConditionType type) const {
        return listIf(linkedFieldIs(&CollectionSetData::conditionType, type));
    }
};
