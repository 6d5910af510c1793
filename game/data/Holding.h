// What every holding shares: the things of one kind that the player owns, as the server reported them.
//
// A holding is its info record and its own operations; items/CatMtrlInven is the shortest. Operations that change
// it take its ClassLock, and forgetAccount() empties it when the player returns to the title.
#pragma once

#include <memory>
#include <vector>

#include "game/data/Query.h"
#include "game/data/Singleton.h"

// Infos in the order they were first added. A pointer to an info is valid until that info is removed.
template <class Self, class Info>
class Holding : public Singleton<Self> {
public:
    using List = std::vector<Info*>;

    int count() const { return static_cast<int>(m_infos.size()); }

    // The info at a position of the list, or null.
    Info* getIndex(int position) const {
        return position >= 0 && position < count() ? m_infos[position].get() : nullptr;
    }

    template <class Test>
    Info* findIf(Test test) const {
        for (const auto& info : m_infos)
            if (test(*info)) return info.get();
        return nullptr;
    }

    template <class Test>
    List listIf(Test test) const {
        List list;
        for (const auto& info : m_infos)
            if (test(*info)) list.push_back(info.get());
        return list;
    }

    template <class Field, class Value>
    Info* findBy(Field Info::*field, const Value& value) const {
        return findIf(fieldIs(field, value));
    }

    List getList() const {
        return listIf([](const Info&) { return true; });
    }

    void clear() { m_infos.clear(); }

protected:
    Holding() = default;

    Info* append(Info info) { return m_infos.emplace_back(std::make_unique<Info>(std::move(info))).get(); }

    template <class Test>
    void eraseIf(Test test) {
        std::erase_if(m_infos, [&](const auto& info) { return test(*info); });
    }

    void erase(const Info* doomed) {
        eraseIf([doomed](const Info& info) { return &info == doomed; });
    }

private:
    std::vector<std::unique_ptr<Info>> m_infos;
};

// A test for infos whose catalogue record, `data`, exists and has a field that equals `value`.
template <class Field, class Value>
auto linkedFieldIs(Field field, Value value) {
    return [field, value](const auto& info) { return info.data && info.data->*field == value; };
}

// How many the player has of one catalogue entry.
template <class Record>
struct CountedInfo {
    int id = 0;
    int amount = 0;
    const Record* data = nullptr;  // null when the catalogue lacks the id
};

// A holding that is no more than an amount for each id of the catalogue `Source`.
template <class Self, class Info, class Source>
class CountedHolding : public Holding<Self, Info> {
public:
    // An id that the catalogue lacks is never found.
    Info* get(int id) const {
        return this->findIf([id](const Info& info) { return info.data && info.id == id; });
    }

    int amountOf(int id) const { return fieldOr(get(id), &Info::amount, 0); }

    // These are defined in CountedHoldingBody.h, which the holding's own .cpp instantiates.
    Info* add(int id, int amount);
    Info* set(int id, int amount);
    // Takes nothing when too few are held; an info left with none is removed.
    void consume(int id, int amount);
    void remove(int id);
};
