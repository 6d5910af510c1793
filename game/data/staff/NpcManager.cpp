/*
 * Answers which clerks of the catalogue may be shown, by level, category, place or ownership.
 * Ownership is asked of NpcInven at each call, so results change as clerks come and go although
 * the records stay the same. The lists hold pointers to catalogue rows, not to the player's clerk
 * records.
 */
#include "game/data/staff/NpcManager.h"

#include "game/core/Engine.h"
#include "game/data/Columns.h"
#include "game/data/staff/NpcInven.h"

namespace {

// Ids above this, and the one clerk below, are never announced at a level-up.
constexpr int kLastListedId = 1000;
constexpr int kUnannouncedClerk = 311;

bool isOwned(const NpcData& clerk) { return NpcInven::getInstance()->getInvenNpcID(clerk.npc_id); }

// Secret clerks stay out of the lists until the player owns them.
bool isKnown(const NpcData& clerk) { return clerk.buy_tp != clerk_buy_type::kSecret || isOwned(clerk); }

// A clerk whose place is Both fits whichever place is asked for.
bool belongsIn(const NpcData& clerk, Place place) {
    return matchesOrAny(clerk.where, place) || clerk.where == Place::Both;
}

}  // namespace

NpcManager::NpcManager() : Catalogue(readNpcRecords()) {
    for (const NpcData& clerk : m_records) logLine("NICKNAME: %s", clerk.npc_nm);
}

void NpcManager::parseStringToMtrl(MaterialIds& out, const std::string& text) { parseField(text, out); }

// Matches the level exactly, so a clerk of level 8 is not reported at 9. Buy types above
// kLastOnSale, that is secret clerks and outside staff, appear only once owned.
NpcManager::List NpcManager::getOpenNpcData(int level) const {
    return listIf([level](const NpcData& clerk) {
        return clerk.npc_id <= kLastListedId && clerk.npc_id != kUnannouncedClerk && clerk.limit_level == level &&
               (clerk.buy_tp <= clerk_buy_type::kLastOnSale || isOwned(clerk));
    });
}

// With clerks at levels 5, 8 and 12, a player at 5 gets 8. The empty check must come first,
// because the minimum is dereferenced.
int NpcManager::getNextNpcOpenLevel(int level) const {
    const List later = listIf([level](const NpcData& clerk) { return clerk.limit_level > level && isKnown(clerk); });
    return later.empty() ? -1 : (*std::ranges::min_element(later, compareNpc))->limit_level;
}

NpcManager::List NpcManager::getNpcDataSameCategory(eNPC_CATEGORY category) const {
    const List forms = listIf([=](const NpcData& clerk) { return clerk.npc_category == category && isKnown(clerk); });
    return lowestFirst(forms, &NpcData::limit_level);
}

NpcManager::List NpcManager::getNpcList(eNPC_LIST_KIND kind, Place where, bool withoutGraded) const {
    if (kind == eNPC_LIST_KIND::Owned) {
        List owned;
        for (const InvenNpcInfo* clerk : NpcInven::getInstance()->getList()) {
            if (belongsIn(*clerk->data, where)) owned.push_back(clerk->data);
        }
        // An owned list that comes out empty falls through to the catalogue filter below, so the
        // caller sees clerks that are not owned instead of an empty list. The withoutGraded flag
        // acts only in that filter.
        if (!owned.empty()) return owned;
    }
    return listIf([=](const NpcData& clerk) {
        if (withoutGraded && clerk.grade != 0) return false;
        if (kind == eNPC_LIST_KIND::NotOwned && isOwned(clerk)) return false;
        return clerk.npc_id < kLastListedId && belongsIn(clerk, where) && isKnown(clerk);
    });
}

NpcManager::List NpcManager::getNpcList(eNPC_LIST_KIND kind) const { return getNpcList(kind, Place::Any, false); }
