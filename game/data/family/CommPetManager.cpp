/*
 * Loads the pet quizzes and draws one whose pet_type fits the kind of pet.
 */
#include "game/data/family/CommPetManager.h"

#include "game/data/Columns.h"

const Columns<CommPetData> kColumns{
    {"idx", &CommPetData::idx},           {"correct", &CommPetData::correct},   {"hint1", &CommPetData::hint1},
    {"hint2", &CommPetData::hint2},       {"explain", &CommPetData::explain},   {"ani_ready", &CommPetData::ani_ready},
    {"ani_ok", &CommPetData::ani_ok},     {"ani_fail", &CommPetData::ani_fail}, {"type", &CommPetData::type},
    {"pet_type", &CommPetData::pet_type},
};

CommPetManager::CommPetManager() : Catalogue(readRecords(Table::CommPet, kColumns)) {}

const CommPetData* CommPetManager::getItemRandom(FurnitureKind kind) const {
    constexpr int kDogType = 1;
    constexpr int kCatType = 2;
    // This has to come before the draw, where whatever is not a dog counts as a cat; without it a
    // chair would get a cat quiz.
    if (!isPetFur(kind)) return at(0);
    return pickRandom(listBy(&CommPetData::pet_type, kind == FurnitureKind::Dog ? kDogType : kCatType));
}
