// The pets ("pet.plist") and the furniture objects that show them.
#pragma once

#include "game/data/Catalogue.h"

struct PetData {
    int Pet_Id = -1;
    int Pet_ObjectNum = -1;
    int Pet_Feather = 0;
    int Pet_Ani = -1;
    int baby = 0;
};

class PetDataManager : public Catalogue<PetDataManager, PetData> {
public:
    PetDataManager();

    const PetData* getItemById(int petId) const { return findBy(&PetData::Pet_Id, petId); }
    const PetData* getPetDataByObjtNum(int objectNumber) const { return findBy(&PetData::Pet_ObjectNum, objectNumber); }
};
