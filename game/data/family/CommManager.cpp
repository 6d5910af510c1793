/*
 * Loads the play rows and draws one at random, either from the whole table or from the rows of one
 * growth step.
 */
#include "game/data/family/CommManager.h"

#include "engine/Log.h"
#include "game/data/Columns.h"
#include "game/data/family/BabyData.h"

const Columns<CommData> kColumns{
    {"ex", &CommData::ex},
    {"hint", &CommData::hint},
    {"ani_ready", &CommData::ani_ready},
    {"ani_ok", &CommData::ani_ok},
    {"ani_fail", &CommData::ani_fail},
    {"type", &CommData::type},
    {"baby_type", &CommData::baby_type},
};

CommManager::CommManager() : Catalogue(readRecords(Table::Comm, kColumns)) {}

const CommData* CommManager::getItemRandom() const {
    // An empty table has no index to draw, so this returns before randomIndex is called.
    if (count() == 0) return nullptr;
    const int index = static_cast<int>(randomIndex(count()));
    engine::logLine("CommManager::getItemRandom size:%d index:%d", count(), index);
    return at(index);
}

const CommData* CommManager::getItemByBabyType(int step) const {
    // Steps above kLastGrowingStep are lowered to it; smaller ones are looked up as given.
    return pickRandom(listBy(&CommData::baby_type, std::min(step, kLastGrowingStep)));
}
