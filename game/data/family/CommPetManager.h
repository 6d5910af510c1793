// The quizzes of the game played with a pet ("comm_pet.plist").
#pragma once

#include <string>

#include "game/data/Catalogue.h"
#include "game/data/furniture/FurnitureKind.h"

struct CommPetData {
    int rowIndex = -1;
    int idx = -1;
    int correct = -1;
    std::string hint1;
    std::string hint2;
    std::string explain;
    int ani_ready = -1;
    int ani_ok = -1;
    int ani_fail = -1;
    int type = -1;      // the swipe pattern
    int pet_type = -1;  // 1 or 2
};

class CommPetManager : public Catalogue<CommPetManager, CommPetData> {
public:
    CommPetManager();

    // A quiz for that pet, or null when it has none. A kind that is no pet gives the first row.
    const CommPetData* getItemRandom(FurnitureKind kind) const;
    const CommPetData* getItemById(int idx) const { return findBy(&CommPetData::idx, idx); }
    List getCommPetList() const { return getList(); }
};
