/*
 * Reads the pairing table and the table of times once, in the constructor, and answers pairing
 * questions by scanning the pair rows. Levels in a row are minimums, so a row for level 3 still
 * holds at level 5. Each lookup takes the asking cat as NPC1; the reverse order is not tried.
 */
#include "game/data/family/BreedingDataManager.h"

#include "game/data/Columns.h"

const Columns<BREEDING_DATA> kPairColumns{
    {"NPC1", &BREEDING_DATA::NPC1},         {"NPC1_level", &BREEDING_DATA::NPC1_level},
    {"NPC2", &BREEDING_DATA::NPC2},         {"NPC2_level", &BREEDING_DATA::NPC2_level},
    {"breeding", &BREEDING_DATA::breeding},
};

const Columns<BREEDING_TIME_DATA> kTimeColumns{
    {"level", &BREEDING_TIME_DATA::level},
    {"time", &BREEDING_TIME_DATA::time},
};

BreedingDataManager::BreedingDataManager()
    : Catalogue(readRecords(Table::Breeding, kPairColumns)), times(readRecords(Table::BreedingResult, kTimeColumns)) {}

bool BreedingDataManager::breedingLeverChk(int catId, int level) const {
    return findIf([&](const BREEDING_DATA& pair) { return pair.NPC1 == catId && pair.NPC1_level <= level; });
}

// A partner id of 0 is refused first, since it would otherwise match the rows that have no
// partner.
bool BreedingDataManager::breedingSubCatChk(int catId, int level, int partnerId, int partnerLevel) const {
    return partnerId != 0 && findIf([&](const BREEDING_DATA& pair) {
               return pair.NPC1 == catId && pair.NPC1_level <= level && pair.NPC2 == partnerId &&
                      pair.NPC2_level <= partnerLevel;
           });
}

// Levels are not checked here, and a partner named in two rows is listed twice.
std::vector<int> BreedingDataManager::breedingSubCatList(int catId) const {
    std::vector<int> partners;
    for (const BREEDING_DATA* pair : listBy(&BREEDING_DATA::NPC1, catId))
        if (pair->NPC2 != 0) partners.push_back(pair->NPC2);
    return partners;
}

void BreedingDataManager::parseStringToInt(std::array<int, 5>& values, const std::string& text) {
    // Clears earlier values before the text is parsed into the array.
    values = {};
    parseField(text, values);
}
