// The sets of five licences, each opening two trainings and earning a piece of furniture ("license_set.plist").
#pragma once

#include <array>
#include <string>

#include "game/data/Catalogue.h"
#include "game/data/RecordTypes.h"

struct LicenseSetData {
    int rowIndex = -1;
    int SetNum = kNoId;
    std::array<int, 2> Traning{};
    int RewardFurniture = 0;
    std::string SetName;
    std::string Setimg;
    std::array<int, 5> License = slotsOf<5>(kNoId);
};

class LicenseSetManager : public Catalogue<LicenseSetManager, LicenseSetData> {
public:
    LicenseSetManager();

    const LicenseSetData* getItemByID(int setNum) const { return findBy(&LicenseSetData::SetNum, setNum); }
    const LicenseSetData* getItemByIndex(int index) const { return at(index); }
};
