// What every catalogue shares: the records of one content table, read once and kept for the run.
//
// A catalogue is its record, its columns (see Columns.h) and its own queries; shop/GoldDataManager is the shortest.
// It is built on first use, so one that is used before the tables are loaded stays empty.
#pragma once

#include <vector>

#include "game/data/Query.h"
#include "game/data/Singleton.h"

// Records in table order. Lookups give the first match or null; the pointers stay valid for the whole run.
template <class Record>
class RecordTable {
public:
    using List = std::vector<const Record*>;

    RecordTable() = default;
    explicit RecordTable(std::vector<Record> records) : m_records(std::move(records)) {}

    int count() const { return static_cast<int>(m_records.size()); }

    // The record at a position of the table, counted from 0.
    const Record* at(int position) const {
        return position >= 0 && position < count() ? &m_records[position] : nullptr;
    }

    template <class Test>
    const Record* findIf(Test test) const {
        const auto found = std::find_if(m_records.begin(), m_records.end(), test);
        return found == m_records.end() ? nullptr : &*found;
    }

    template <class Test>
    const Record* findLastIf(Test test) const {
        const auto found = std::find_if(m_records.rbegin(), m_records.rend(), test);
        return found == m_records.rend() ? nullptr : &*found;
    }

    template <class Test>
    List listIf(Test test) const {
        List list;
        for (const Record& record : m_records)
            if (test(record)) list.push_back(&record);
        return list;
    }

    template <class Field, class Value>
    const Record* findBy(Field Record::*field, const Value& value) const {
        return findIf(fieldIs(field, value));
    }

    template <class Field, class Value>
    List listBy(Field Record::*field, const Value& value) const {
        return listIf(fieldIs(field, value));
    }

    List getList() const {
        return listIf([](const Record&) { return true; });
    }
    List getSortList() const { return getList(); }

    const Record* randomRecord() const { return pickRandom(getList()); }

protected:
    std::vector<Record> m_records;
};

template <class Self, class Record>
class Catalogue : public Singleton<Self>, public RecordTable<Record> {
protected:
    explicit Catalogue(std::vector<Record> records) : RecordTable<Record>(std::move(records)) {}
};
