/*
 * Answers material drops in two stages: a percentage roll on whether anything drops, then a choice
 * of which material. Both stages take their chances from the band that bandOf finds for the
 * player's level. The choice is either a random catalogue material or one taken from the slots of
 * owned furniture or clerks. getDropItem joins the stages and returns an id, which the level-based
 * getters turn into a catalogue record.
 */
#include "game/data/items/MtrlDropManage.h"

#include "engine/Log.h"
#include "game/data/Columns.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/staff/NpcInven.h"

const Columns<MtrlDropData> kColumns{
    {"lowlevel", &MtrlDropData::lowLevel},  {"uplevel", &MtrlDropData::highLevel},
    {"myChance", &MtrlDropData::ownChance}, {"friendChance", &MtrlDropData::friendChance},
    {"random", &MtrlDropData::randomShare}, {"have", &MtrlDropData::ownedShare},
    {"upDown", &MtrlDropData::upDown},      {"catChance", &MtrlDropData::catChance},
};

MtrlDropManage::MtrlDropManage() : Catalogue(readRecords(Table::DropBase, kColumns)) {}

// One of the material slots of these pieces or clerks, so that what several of them need is more likely.
template <class Owned>
static int pickNeeded(const std::vector<Owned*>& owned, int otherwise) {
    // Duplicates are kept: slots holding 7, 7 and 9 give material 7 two of the three entries. Each
    // entry's data must be set, as it is read without a check.
    std::vector<int> needed;
    for (const Owned* info : owned) needed.insert(needed.end(), info->data->mtrl.begin(), info->data->mtrl.end());
    return pickRandom(needed, otherwise);
}

const MtrlData* MtrlDropManage::getDropItemByLevel(int level, tItemDrop kind) const {
    return MtrlManager::getInstance()->getItemByID(getDropItem(level, kind, NUM_MTRL_TYPE::Material));
}

const CatMtrlData* MtrlDropManage::getDropCatItemByLevel(int level, tItemDrop kind) const {
    return CatMtrlManager::getInstance()->getItemByID(getDropItem(level, kind, NUM_MTRL_TYPE::Cat));
}

int MtrlDropManage::getDropItem(int level, tItemDrop kind, NUM_MTRL_TYPE type) const {
    // Always skips the chance roll. The other kinds must pass it before any material is chosen.
    if (kind != tItemDrop::Always && !getItemDropState(level, kind)) return kNoId;
    return type == NUM_MTRL_TYPE::Cat ? getCatItemIdNumber(bandOf(level)) : getItemIdNumber(bandOf(level));
}

bool MtrlDropManage::getItemDropState(int level, tItemDrop kind) const {
    // Only Own and Friend have a chance column, so Always must not be passed here; it is logged
    // and refused.
    if (kind != tItemDrop::Own && kind != tItemDrop::Friend) {
        engine::logLine("MtrlDropManage::getItemDropState 아이템 드랍 검사 오류");
        return false;
    }
    const auto chance = kind == tItemDrop::Own ? &MtrlDropData::ownChance : &MtrlDropData::friendChance;
    // The comparison is strict: with a chance of 30, a roll of 29 succeeds and 30 fails. A level
    // without a band gets a chance of 0.
    return rollPercent() < fieldOr(bandOf(level), chance, 0);
}

bool MtrlDropManage::isDropItemByType(int level) const {
    return rollPercent() < fieldOr(bandOf(level), &MtrlDropData::catChance, 0);
}

const MtrlData* MtrlDropManage::getDropItemByLevel_New(int level, tItemDrop) const {
    // The kind passed in is ignored. Always is used instead, so no chance roll takes place and
    // only the choice remains.
    return getDropItemByLevel(level, tItemDrop::Always);
}

const CatMtrlData* MtrlDropManage::getDropCatItemByLevel_New(int level, tItemDrop) const {
    return getDropCatItemByLevel(level, tItemDrop::Always);
}

int MtrlDropManage::getItemIdNumber(const MtrlDropData* band) {
    if (!band) return kNoId;
    // Drawn before the roll because it serves both as the plain random result and as the fallback
    // handed to pickNeeded.
    const int any = MtrlManager::getInstance()->getRandomItemId();
    const int roll = rollPercent();
    // With randomShare 40 and ownedShare 35, rolls below 40 and from 75 up give any material, and
    // 40 to 74 give a needed one.
    if (roll < band->randomShare || roll >= band->randomShare + band->ownedShare) return any;
    return pickNeeded(FurnitureInven::getInstance()->getList(LIST_FURN_KIND::Functional, true), any);
}

int MtrlDropManage::getCatItemIdNumber(const MtrlDropData* band) {
    if (!band) return kNoId;
    const int any = CatMtrlManager::getInstance()->getRandomNpcMtrlId();
    const int roll = rollPercent();
    if (roll < band->randomShare) return any;
    const NpcInven& clerks = *NpcInven::getInstance();
    // Unlike furniture materials, the remainder is not random: with shares 40 and 35, rolls 40 to
    // 74 draw on all clerks, and 75 up on the list from getHighLevelNpcMtrl.
    const bool everyClerk = roll < band->randomShare + band->ownedShare;
    return pickNeeded(everyClerk ? clerks.getAllInvenNpcList() : clerks.getHighLevelNpcMtrl(), any);
}

const MtrlDropData* MtrlDropManage::getItemByLevel(int level) const {
    // Differs from bandOf where bands overlap: with rows 1-10 and 8-20, level 9 gives the first
    // row here and the second there. The drop rolls use bandOf.
    return findIf([level](const MtrlDropData& band) { return band.contains(level); });
}

const MtrlDropData* MtrlDropManage::bandOf(int level) const {
    return findLastIf([level](const MtrlDropData& band) { return band.contains(level); });
}
