// The values of property lists. Content tables are rows of texts; read them with ZamUtility::valueForKeyInt and kin.
#pragma once

#include "game/core/ZamNumber.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

using PlistRow = std::map<std::string, std::string, std::less<>>;
using PlistTable = std::vector<PlistRow>;
/// A table as read from a file; null when the file could not be read.
using SharedTable = std::shared_ptr<const PlistTable>;

struct PlistValue;
using PlistArray = std::vector<PlistValue>;
/// A row that may hold numbers, arrays and further rows.
using PlistDict = std::map<std::string, PlistValue, std::less<>>;

struct PlistValue : std::variant<std::monostate, std::string, ZamNumber, PlistArray, PlistDict> {
    using variant::variant;

    /// The text of a text or of a number; null for anything else.
    const std::string* text() const {
        if (const auto* number = std::get_if<ZamNumber>(this)) return &number->getStringValue();
        return std::get_if<std::string>(this);
    }
};

/// What the row accessors take: either kind of row, by reference or by a pointer that may be null.
class RowView {
public:
    RowView(std::nullptr_t) {}
    RowView(const PlistRow& row) : m_row(&row) {}
    RowView(const PlistRow* row) : m_row(row) {}
    RowView(const PlistDict& dict) : m_dict(&dict) {}
    RowView(const PlistDict* dict) : m_dict(dict) {}

    /// The text under a key, or null.
    const std::string* find(std::string_view key) const;

private:
    const PlistRow* m_row = nullptr;
    const PlistDict* m_dict = nullptr;
};

/// The first row whose number under `key` is `value`; null when there is none, or no table.
const PlistRow* findRow(const PlistTable* table, std::string_view key, int value);
