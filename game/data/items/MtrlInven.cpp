/*
 * Adds quest reporting, totals and a filter by kind to the counted holding of materials. Gains go
 * through add, so that the quests hear of them.
 */
#include "game/data/items/MtrlInven.h"

#include "game/data/CountedHoldingBody.h"
#include "game/data/quest/QuestBook.h"

template class CountedHolding<MtrlInven, InvenFmtrlInfo, MtrlManager>;

int MtrlInven::getMtrlCount() const {
    int total = 0;
    for (const InvenFmtrlInfo* info : getList()) total += info->amount;
    return total;
}

MtrlInven::List MtrlInven::getListByKind(eLMTRL_KIND kind) const {
    // Kind belongs to the catalogue record, so the filter follows each entry's link to it.
    return kind == kAnyValue ? getList() : listIf(linkedFieldIs(&MtrlData::kind, kind));
}

InvenFmtrlInfo* MtrlInven::add(int id, int amount) {
    const ClassLock<MtrlInven> lock;
    // The quests are told before the amount is raised, and get the id but not the amount.
    QuestBook::getInstance()->Change_Quest_Value(QUEST_KIND::GainMaterial, id);
    return CountedHolding::add(id, amount);
}

InvenFmtrlInfo* MtrlInven::set(int id, int amount) { return amount < 1 ? nullptr : CountedHolding::set(id, amount); }
