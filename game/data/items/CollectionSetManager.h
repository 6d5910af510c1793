// The sets of five pieces of furniture or five cats that earn a special clerk ("collectionset.plist"), with the
// player's progress in each.
#pragma once

#include <array>
#include <string>

#include "game/core/Property.h"
#include "game/data/Catalogue.h"
#include "game/data/RecordTypes.h"

enum class eConditionType : int { None = -1, Furniture = 5, Cat = 6 };

constexpr int kCollectionConditions = 5;
using ConditionFlags = std::array<bool, kCollectionConditions>;

struct CollectionSetData {
    int rowIndex = -1;
    int id = kNoId;
    eConditionType conditionType = eConditionType::None;
    std::array<int, kCollectionConditions> conditions = slotsOf<kCollectionConditions>(kNoId);
    ConditionFlags done{};
    bool rewarded = false;
    int rewardNpc = kNoId;
};

class CollectionSetManager : public Catalogue<CollectionSetManager, CollectionSetData> {
public:
    CollectionSetManager();

    const CollectionSetData* getItemByID(int id) const { return findBy(&CollectionSetData::id, id); }
    const CollectionSetData* getItemByNPCid(int npcId) const { return findBy(&CollectionSetData::rewardNpc, npcId); }
    // By the name of the reward clerk.
    const CollectionSetData* getItemByName(const std::string& name) const;
    List getListByType(eConditionType type) const { return listBy(&CollectionSetData::conditionType, type); }

    // An unknown set gives 0 or false.
    int getConditionBySetid(int id, int index) const;
    bool getStatusBySetid(int id, int index) const;
    bool IsCompleted(int id) const;
    bool IsRewarded(int id) const { return fieldOr(getItemByID(id), &CollectionSetData::rewarded, false); }

    // Records that a piece or a cat was gained or lost; any piece of the required kind will do.
    // Meets at most one condition anew and gives that set's id, or else 0.
    int updateCondition(eConditionType type, int value, bool done);
    void updateRewarded(int npcId);
    void setStatus(int id, const ConditionFlags& done, bool rewarded);
    void forgetProgress();

    PROPERTY(int, RewardSetID, 0);      // a set just completed in decoration mode, waiting for its popup
    PROPERTY(bool, IsFurQuick, false);  // the furniture shop was opened from the collection screen
};
