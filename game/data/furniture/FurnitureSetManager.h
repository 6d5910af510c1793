// The sets of six pieces of furniture that earn a seventh ("Furniture_set.plist").
#pragma once

#include <array>
#include <string>

#include "game/data/Catalogue.h"
#include "game/data/RecordTypes.h"

// The defaults mark what a row leaves out: kNoId for a set number or a piece, -1 for the level.
struct FurnitureSetData {
    int rowIndex = -1;
    int SetNum = kNoId;
    std::string SetName;
    std::array<int, 6> Furniture = slotsOf<6>(kNoId);
    int RewardFurniture = kNoId;
    int level = -1;
};

class FurnitureSetManager : public Catalogue<FurnitureSetManager, FurnitureSetData> {
public:
    FurnitureSetManager();

    // Searches by set number, not by position, and the result must be tested for null, as
    // FurnitureSetInven::add does.
    const FurnitureSetData* getItemByID(int setNum) const { return findBy(&FurnitureSetData::SetNum, setNum); }
    const FurnitureSetData* getItemByIndex(int index) const { return at(index); }
    const FurnitureSetData* getFirstItem() const { return at(0); }
    // An empty catalogue makes this index -1; getLastItemId then falls back on kNoId.
    const FurnitureSetData* getLastItem() const { return at(count() - 1); }
    int getFirstItemId() const { return fieldOr(getFirstItem(), &FurnitureSetData::SetNum, kNoId); }
    int getLastItemId() const { return fieldOr(getLastItem(), &FurnitureSetData::SetNum, kNoId); }
};
