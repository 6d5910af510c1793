/*
 * Loads the pet table on construction; lookups then go either by pet id or by the number of the
 * furniture object that shows the pet.
 */
#include "game/data/world/PetDataManager.h"

#include "game/data/Columns.h"

namespace {

const Columns<PetData> kColumns{{"Pet_Id", &PetData::Pet_Id},
                                {"Pet_ObjectNum", &PetData::Pet_ObjectNum},
                                {"Pet_Feather", &PetData::Pet_Feather},
                                {"Pet_Ani", &PetData::Pet_Ani},
                                {"baby", &PetData::baby}};

}  // namespace

PetDataManager::PetDataManager() : Catalogue(readRecords(Table::Pet, kColumns)) {}
