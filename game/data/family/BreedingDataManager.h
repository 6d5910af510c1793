// Which cats may be paired ("breeding.plist"). No file fills the table of times.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/Catalogue.h"

// One row pairs NPC1, from NPC1_level up, with NPC2, from NPC2_level up.
struct BREEDING_DATA {
    int NPC1 = 0;
    int NPC1_level = 0;
    int NPC2 = 0;  // 0: no partner
    int NPC2_level = 0;
    int breeding = 0;
};

struct BREEDING_TIME_DATA {
    int level = 0;
    int time = 0;
};

class BreedingDataManager : public Catalogue<BreedingDataManager, BREEDING_DATA> {
public:
    BreedingDataManager();
    static BreedingDataManager* sharedBreedingDataManager() { return getInstance(); }

    // True when some row has the cat as NPC1 at or below this level, whether or not that row names
    // a partner.
    bool breedingLeverChk(int catId, int level) const;
    bool breedingSubCatChk(int catId, int level, int partnerId, int partnerLevel) const;
    std::vector<int> breedingSubCatList(int catId) const;
    static void parseStringToInt(std::array<int, 5>& values, const std::string& text);

    // Const, so it keeps what the constructor read.
    const RecordTable<BREEDING_TIME_DATA> times;
};
