/*
 * Loads the visitors from their table and picks one at random to walk past the building the player
 * is in.
 */
#include "game/data/world/OutNpcDataManager.h"

#include "game/data/Columns.h"
#include "game/data/player/ZamGameData.h"

namespace {

const Columns<OutNpcData> kColumns{
    {"npc_id", &OutNpcData::npc_id},           {"npc_where", &OutNpcData::npc_where},
    {"npc_type", &OutNpcData::npc_type},       {"npc_sex", &OutNpcData::npc_sex},
    {"npc_cloth", &OutNpcData::npc_cloth},     {"npc_sound", &OutNpcData::npc_sound},
    {"npc_ment", &OutNpcData::npc_ment},       {"success_sound", &OutNpcData::success_sound},
    {"npc_ment2", &OutNpcData::npc_ment2},     {"npc_place", &OutNpcData::npc_place},
    {"npc_aninum", &OutNpcData::npc_aninum},   {"npc_status", &OutNpcData::npc_status},
    {"npc_success", &OutNpcData::npc_success},
};

}  // namespace

OutNpcDataManager::OutNpcDataManager() : Catalogue(readRecords(Table::OutNpc, kColumns)) {}

// The place must match exactly, so a visitor marked Place::Any is not picked for a particular
// building. The list is filtered anew on each call, so a change of m_place takes effect at once.
const OutNpcData* OutNpcDataManager::getRandomMoveOutNcp() const {
    return pickRandom(listIf([](const OutNpcData& visitor) {
        return visitor.npc_type == OutNpcData::kWalksPast && visitor.npc_where == ZamGameData::sharedData()->m_place;
    }));
}
