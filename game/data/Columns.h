// How a catalogue reads its table: a list of keys, each with the field of the record that it fills.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/core/Text.h"
#include "game/core/cZamPlistManager.h"

// A field's type decides how its text is read.
inline void parseField(const std::string& text, std::string& field) { field = text; }
inline void parseField(const std::string& text, int& field) { field = leadingInt(text); }
inline void parseField(const std::string& text, std::int64_t& field) { field = leadingLongLong(text); }
inline void parseField(const std::string& text, float& field) { field = std::strtof(text.c_str(), nullptr); }
inline void parseField(const std::string& text, bool& field) { field = leadingInt(text) == 1; }

template <class Enum>
requires std::is_enum_v<Enum>
void parseField(const std::string& text, Enum& field) { field = static_cast<Enum>(leadingInt(text)); }

// A comma list into fixed slots: further pieces are ignored, further slots keep their values.
template <class T, std::size_t Size>
void parseField(const std::string& text, std::array<T, Size>& slots) {
    const std::vector<std::string> pieces = splitText(text, ",");
    for (std::size_t i = 0; i < Size && i < pieces.size(); ++i) parseField(pieces[i], slots[i]);
}

// A comma list of any length, appended.
template <class T>
void parseField(const std::string& text, std::vector<T>& list) {
    for (const std::string& piece : splitText(text, ",")) parseField(piece, list.emplace_back());
}

template <class Record>
struct Column {
    using Reader = std::function<void(Record&, const std::string&)>;

    template <class Field, class Owner>
    Column(std::string name, Field Owner::*field)
        : key(std::move(name)),
          read([field](Record& record, const std::string& text) { parseField(text, record.*field); }) {}

    // For a value with a rule of its own.
    Column(std::string name, Reader reader) : key(std::move(name)), read(std::move(reader)) {}

    std::string key;
    Reader read;
};

template <class Record>
using Columns = std::vector<Column<Record>>;

// Adds a column for each slot of an array, whose keys are the prefix and a number that counts up from `first`.
template <class Record, class T, std::size_t Size>
Columns<Record> withNumberedColumns(Columns<Record> columns, const std::string& prefix, int first,
                                    std::array<T, Size> Record::*slots) {
    for (std::size_t i = 0; i < Size; ++i) {
        columns.emplace_back(prefix + std::to_string(first + static_cast<int>(i)),
                             [=](Record& record, const std::string& text) { parseField(text, (record.*slots)[i]); });
    }
    return columns;
}

// A key that the row lacks leaves its field as it is.
template <class Record>
void readRow(const PlistRow& row, const Columns<Record>& columns, Record& record) {
    for (const Column<Record>& column : columns)
        if (const auto cell = row.find(column.key); cell != row.end()) column.read(record, cell->second);
}

// A record for each row; one that has a `rowIndex` gets its position there.
template <class Record>
std::vector<Record> readRecords(const PlistTable& rows, const Columns<Record>& columns) {
    std::vector<Record> records(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        readRow(rows[i], columns, records[i]);
        if constexpr (requires { records[i].rowIndex; }) records[i].rowIndex = static_cast<int>(i);
    }
    return records;
}

// The same for a table of the store, which is then given back. A missing table has no rows.
template <class Record>
std::vector<Record> readRecords(Table table, const Columns<Record>& columns) {
    const SharedTable rows = cZamPlistManager::GetInstance()->take(table);
    return rows ? readRecords(*rows, columns) : std::vector<Record>();
}
