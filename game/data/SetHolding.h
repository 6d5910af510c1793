// What the holdings of furniture sets and licence sets share: the player's progress in each set that is begun.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "game/data/Holding.h"

template <class SetData>
struct SetProgress {
    struct Slot {
        int id;
        bool owned;
    };

    int setNum = 0;
    const SetData* data = nullptr;
    std::vector<Slot> slots;
    bool isNew = false;
    bool acquiredNow = false;
    bool inReply = false;  // the last reply about its members named it

    bool isCompleted() const { return std::ranges::all_of(slots, &Slot::owned); }
};

template <class Self, class SetData>
class SetHolding : public Holding<Self, SetProgress<SetData>> {
    using Info = SetProgress<SetData>;

public:
    // The progress is worked out from what the player owns on first use, and again after forget().
    static Self* getInstance() {
        Self* holding = Singleton<Self>::getInstance();
        if (std::exchange(s_stale, false)) holding->init();
        return holding;
    }
    static void forget() { s_stale = true; }

    Info* get(int setNum) const { return this->findBy(&Info::setNum, setNum); }
    std::vector<Info*> getSortedList() const { return lowestFirst(this->getList(), &Info::setNum); }

    // Each clears a flag once the player has been told, and gives the set or null.
    Info* acquiredNowCompleted(int setNum) { return clearFlag(setNum, &Info::acquiredNow); }
    Info* newCheckCompleted(int setNum) { return clearFlag(setNum, &Info::isNew); }

protected:
    // Lists the set, and says so, when `owned` holds at least one of its members.
    template <class Members, class Owned>
    bool appendIfBegun(const SetData& set, const Members& members, const Owned& owned, bool isNew) {
        Info info{set.SetNum, &set, {}, isNew, isNew};
        for (int id : members) info.slots.push_back({id, owned.get(id) != nullptr});
        if (std::ranges::none_of(info.slots, &Info::Slot::owned)) return false;
        this->append(std::move(info));
        return true;
    }

private:
    static inline bool s_stale = true;

    Info* clearFlag(int setNum, bool Info::*flag) {
        Info* info = get(setNum);
        if (info) info->*flag = false;
        return info;
    }
};
