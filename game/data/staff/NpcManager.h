// The catalogue of clerks ("NPC.plist").
#pragma once

#include <string>

#include "game/data/Catalogue.h"
#include "game/data/staff/NpcData.h"

enum class eNPC_LIST_KIND : int { Catalogue = 0, Owned = 1, NotOwned = 2 };

// Values of `NpcData::buy_tp` that the lists treat specially.
namespace clerk_buy_type {
inline constexpr int kGivenByLevel = 0;
inline constexpr int kLastOnSale = 3;
inline constexpr int kSecret = 4;  // listed only once owned
inline constexpr int kOutsideStaff = 5;
}  // namespace clerk_buy_type

// The forms of one clerk share a category, which their ids start with; the first form's id ends in 1.
inline constexpr int kClerkFormsPerCategory = 10;
constexpr eNPC_CATEGORY clerkCategoryOf(int npcId) { return npcId / kClerkFormsPerCategory; }
constexpr int firstClerkFormOf(int npcId) { return clerkCategoryOf(npcId) * kClerkFormsPerCategory + 1; }

class NpcManager : public Catalogue<NpcManager, NpcData> {
public:
    NpcManager();

    const NpcData* getItemByNpcID(int npcId) const { return findBy(&NpcData::npc_id, npcId); }
    eNPC_CATEGORY getCategoryByNpcId(int npcId) const {
        return fieldOr(getItemByNpcID(npcId), &NpcData::npc_category, -1);
    }
    List getNpcCatList() const { return getList(); }
    // The clerks that this player level unlocks.
    List getOpenNpcData(int level) const;
    // -1 when no higher level unlocks a clerk.
    int getNextNpcOpenLevel(int level) const;
    List getNpcDataSameCategory(eNPC_CATEGORY category) const;
    List getNpcList(eNPC_LIST_KIND kind, Place where, bool withoutGraded) const;
    List getNpcList(eNPC_LIST_KIND kind) const;
    List getSortList() const { return lowestFirst(getList(), &NpcData::limit_level); }
    List getSortListPop() const { return lowestFirst(getList(), &NpcData::pop); }
    List getSortListByLimitLevel(int level) const { return listBy(&NpcData::limit_level, level); }

    static void parseStringToMtrl(MaterialIds& out, const std::string& text);
    static bool compareNpc(const NpcData* a, const NpcData* b) { return a->limit_level < b->limit_level; }
    static bool sortNpcPop(const NpcData* a, const NpcData* b) { return a->pop < b->pop; }
};
