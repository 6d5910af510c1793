// The changing operations of CountedHolding, kept out of Holding.h because they take the class lock.
#pragma once

#include "game/core/Saturating.h"
#include "game/data/ClassLock.h"
#include "game/data/Holding.h"

template <class Self, class Info, class Source>
Info* CountedHolding<Self, Info, Source>::add(int id, int amount) {
    // Held across the read and the write, so that no other locked change slips in between. set()
    // locks again, which the recursive mutex allows.
    const ClassLock<Self> lock;
    return set(id, saturatingAdd(amountOf(id), amount));
}

template <class Self, class Info, class Source>
Info* CountedHolding<Self, Info, Source>::set(int id, int amount) {
    const ClassLock<Self> lock;
    Info* info = get(id);
    if (!info) return this->append({id, amount, Source::getInstance()->getItemByID(id)});
    info->amount = amount;
    return info;
}

template <class Self, class Info, class Source>
void CountedHolding<Self, Info, Source>::consume(int id, int amount) {
    const ClassLock<Self> lock;
    Info* info = get(id);
    if (!info) return;
    // Holding 3, a request for 5 leaves 3, while a request for 3 leaves 0 and the info is removed,
    // which invalidates pointers to it.
    if (info->amount >= amount) info->amount -= amount;
    if (info->amount < 1) remove(id);
}

template <class Self, class Info, class Source>
void CountedHolding<Self, Info, Source>::remove(int id) {
    const ClassLock<Self> lock;
    // An unknown id gives null, which equals no info's address, so nothing is erased.
    this->erase(get(id));
}
