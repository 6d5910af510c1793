// The visitors who walk past the two buildings ("out_npc.plist").
#pragma once

#include <array>
#include <string>

#include "game/data/Catalogue.h"
#include "game/data/RecordTypes.h"
#include "game/data/player/Place.h"

struct OutNpcData {
    static constexpr int kWalksPast = 0;

    int npc_id = -1;
    Place npc_where = Place::Any;
    int npc_type = kWalksPast;
    eGENDER_TYPE npc_sex = -1;
    ClothIds npc_cloth{};
    int npc_sound = -1;
    int success_sound = -1;
    std::string npc_ment;
    std::string npc_ment2;
    std::array<int, 2> npc_place{};  // tile x and y on the ground floor
    int npc_aninum = -1;
    int npc_status = -1;
    int npc_success = -1;
};

class OutNpcDataManager : public Catalogue<OutNpcDataManager, OutNpcData> {
public:
    OutNpcDataManager();

    const OutNpcData* getItemById(int npcId) const { return findBy(&OutNpcData::npc_id, npcId); }
    List getAllOutNpcList() const { return getList(); }
    // One of those who walk past the current building, or null.
    const OutNpcData* getRandomMoveOutNcp() const;
};
