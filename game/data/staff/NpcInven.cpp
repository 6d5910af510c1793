/*
 * Keeps one record per clerk in a map and lists the owned ones through pointers into it. Setters
 * look a clerk up by key and do nothing when it is not owned. Nearly all queries filter the owned
 * list, either directly or through the list methods near the end, and return pointers to the live
 * records. A clerk's catalogue row comes from NpcManager when the clerk is added, and later
 * filters read its fields without a null check.
 */
#include "game/data/staff/NpcInven.h"

#include "game/core/Saturating.h"
#include "game/data/ClassLock.h"
#include "game/data/items/CatMtrlInven.h"
#include "game/data/staff/NpcManager.h"
#include "game/net/requests/ZamSendDataClerk.h"

namespace {

constexpr int kHighestBondingLevel = 3;
constexpr int kSpecialClerks[] = {21, 22};

// Compares the catalogue row's buy type, so the clerk's data must be set.
bool isStaff(const InvenNpcInfo& clerk) { return clerk.data->buy_tp != clerk_buy_type::kOutsideStaff; }

// Gives null for a negative or too large position, so callers may pass an unchecked index.
InvenNpcInfo* entryAt(const NpcInven::List& list, int position) {
    return position >= 0 && position < std::ssize(list) ? list[position] : nullptr;
}

}  // namespace

InvenNpcInfo* NpcInven::addInvenCat(int npcId, int level, Place map) {
    const ClassLock<NpcInven> lock;
    const NpcData* data = NpcManager::getInstance()->getItemByNpcID(npcId);
    if (!data) return nullptr;
    // Reached only for ids that the catalogue knows, so an unknown id leaves no empty record
    // behind. Map nodes do not move, which keeps pointers to other records valid while this one is
    // inserted.
    InvenNpcInfo& clerk = m_records[npcId];
    // Ownership is decided by the list, not the map, because a removed clerk's record stays in the
    // map. Such a record is wiped here, losing its old name, grade and bonding level, but keeps
    // its address.
    if (!getInvenNpcID(npcId)) {
        clerk = {};
        clerk.key = npcId;
        clerk.data = data;
        m_owned.push_back(&clerk);
    }
    clerk.level = level;
    clerk.map = map;
    return &clerk;
}

// Only the list entry goes. For an unknown key the lookup gives null, which the list never holds,
// so nothing is erased.
void NpcInven::deleteInvenCat(int key) { std::erase(m_owned, getInvenCatUserKey(key)); }

void NpcInven::setNpcMap(int npcId, Place map) {
    if (InvenNpcInfo* clerk = getInvenCatId(npcId)) clerk->map = map;
}

void NpcInven::setNameQm(int key, const std::string& name) {
    if (InvenNpcInfo* clerk = getInvenCatUserKey(key)) clerk->name = name;
}

void NpcInven::setLevelUpQm(int key, int grade, int level, const std::string& /*unusedName*/) {
    const ClassLock<NpcInven> lock;
    InvenNpcInfo* clerk = getInvenCatUserKey(key);
    if (!clerk) return;
    clerk->level = level;
    // With a stored grade of 2, an incoming 1 leaves 2 and an incoming 3 raises it. The level
    // above is overwritten even when it is lower.
    clerk->grade = std::max(clerk->grade, grade);
}

// Every owned clerk of the category is reported, including those whose place did not change. If
// npcId is not among them, the whole category ends up unplaced.
void NpcInven::setNpcRelocation(int npcId, eNPC_CATEGORY category, Place map) {
    for (InvenNpcInfo* clerk : getListByCategory(category)) {
        clerk->map = clerk->key == npcId ? map : kNotPlaced;
        ZamSendDataClerk::callDataNpcPlace(clerk->key, clerk->map);
    }
}

void NpcInven::setBatchQm(int key, STATE_NPC_BATCH state) {
    if (InvenNpcInfo* clerk = getInvenCatUserKey(key)) clerk->batchState = state;
}

void NpcInven::setGradeQm(int key, int grade) {
    if (InvenNpcInfo* clerk = getInvenCatUserKey(key)) clerk->grade = grade;
}

InvenNpcInfo* NpcInven::getInvenCatUserKey(int key) const { return firstIf(m_owned, fieldIs(&InvenNpcInfo::key, key)); }

InvenNpcInfo* NpcInven::getInvenCatCategoryMap(eNPC_CATEGORY category, Place map) const {
    return firstIf(getListByCategory(category), fieldIs(&InvenNpcInfo::map, map));
}

bool NpcInven::CheckMapInfo(int npcId, Place map) const {
    const InvenNpcInfo* clerk = getInvenCatId(npcId);
    return clerk && clerk->map == map;
}

bool NpcInven::getBatchState(int npcId) const {
    const InvenNpcInfo* clerk = getInvenCatId(npcId);
    return clerk && clerk->isPlaced();
}

// An id is reduced to its category first, so 23 becomes 2 and a placed clerk 21 is found. The id
// itself need not be owned.
int NpcInven::getInvenNpcInfoExistOnMapFromBaseId(int baseId) const {
    const InvenNpcInfo* placed = firstIf(getListByCategory(clerkCategoryOf(baseId)), &InvenNpcInfo::isPlaced);
    return placed ? placed->key : 0;
}

InvenNpcInfo* NpcInven::getIndex(int n, STATE_NPC_BATCH state) const { return entryAt(getList(state), n); }

// The position counts the whole owned list, so outside staff leave null gaps. It therefore does
// not match positions in getListForInven.
InvenNpcInfo* NpcInven::getInvenListIndex(int n) const {
    InvenNpcInfo* clerk = entryAt(m_owned, n);
    return clerk && isStaff(*clerk) ? clerk : nullptr;
}

// True for an empty list as well, since no clerk is found below the top level.
bool NpcInven::isAllNpcMaxLevel() const {
    return !firstIf(m_owned, [](const InvenNpcInfo& clerk) { return clerk.level != clerk.data->level_exp; });
}

// Level 1 earns nothing: with an upgrade_bonus of 5, level 4 gives 3 * 5 = 15. The first owned
// clerk's rate stands for all of them.
int NpcInven::getBonusByLevel(int level) const {
    return m_owned.empty() ? 0 : saturatingMultiply(level - 1, m_owned.front()->data->upgrade_bonus);
}

// Returns a material id, not a clerk id: a random owned clerk is picked, then a random slot of its
// materials.
int NpcInven::getRandomIdInInven() const {
    const InvenNpcInfo* clerk = pickRandom(m_owned);
    return clerk ? clerk->data->mtrl[randomIndex(clerk->data->mtrl.size())] : kNoId;
}

Place NpcInven::getSpecialClerkBatchState() const {
    const List placed = allIf(m_owned, [](const InvenNpcInfo& clerk) {
        return clerk.isPlaced() && std::ranges::count(kSpecialClerks, clerk.key) > 0;
    });
    // When both special clerks are placed, the one later in the owned list decides.
    return placed.empty() ? kNotPlaced : placed.back()->map;
}

NpcInven::List NpcInven::getList(STATE_NPC_BATCH state) const {
    return allIf(m_owned, [state](const InvenNpcInfo& clerk) { return matchesOrAny(clerk.batchState, state); });
}

NpcInven::List NpcInven::getListForInven() const { return allIf(m_owned, isStaff); }

NpcInven::List NpcInven::getListByCategory(eNPC_CATEGORY category) const {
    return allIf(m_owned, linkedFieldIs(&NpcData::npc_category, category));
}

NpcInven::List NpcInven::getListCanComm() const {
    return allIf(getList(STATE_NPC_BATCH::Placed),
                 [](const InvenNpcInfo& clerk) { return clerk.communionLevel <= kHighestBondingLevel; });
}

// The clerk must be below its top level, need this material, and have every needed material owned.
// The search stops at the first match in list order.
NpcInven::List NpcInven::ableToUpgrade(int materialId) const {
    InvenNpcInfo* ready = firstIf(getListForInven(), [materialId](const InvenNpcInfo& clerk) {
        const MaterialIds& needed = clerk.data->mtrl;
        return clerk.level < clerk.data->level_exp && std::ranges::count(needed, materialId) > 0 &&
               std::ranges::all_of(needed, [](int id) { return CatMtrlInven::getInstance()->isOwn(id); });
    });
    return ready ? List{ready} : List{};
}

NpcInven::List NpcInven::getHighLevelNpcMtrl() const {
    // The maximum below is dereferenced, which needs at least one clerk.
    if (m_owned.empty()) return {};
    const auto limitLevel = [](const InvenNpcInfo* clerk) { return clerk->data->limit_level; };
    const int highest = limitLevel(*std::ranges::max_element(m_owned, {}, limitLevel));
    return allIf(m_owned, linkedFieldIs(&NpcData::limit_level, highest));
}
