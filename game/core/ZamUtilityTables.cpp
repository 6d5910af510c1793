/*
 * Reads property-list XML into tables of text rows, finds and sorts those rows, and writes nested
 * values back as XML. Values stay text in memory; the valueForKey functions convert them at each
 * read, and the sorts and findRow rely on the same conversion. RowView lets these lookups work on
 * a table row or on a dictionary of nested values. A missing key reads as empty text rather than
 * an error, so callers cannot tell it from a blank value.
 */
#include "game/core/ZamUtility.h"
#include "game/core/cZamPlistManager.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

/// Reads the rows of a parsed property list. An element without text reads as `blank`, unless it is a boolean.
SharedTable readRows(const pugi::xml_document& document, const char* blank) {
    // A document without the expected plist and array elements gives an empty table, not a null
    // one.
    auto table = std::make_shared<PlistTable>();
    for (auto dict = document.child("plist").child("array").child("dict"); dict; dict = dict.next_sibling()) {
        PlistRow& row = table->emplace_back();
        // Keys and values alternate as siblings, so each round moves on by two: a key "Level"
        // followed by an integer 5 becomes the entry "Level" with text "5".
        for (auto key = dict.first_child(); key; key = key.next_sibling().next_sibling()) {
            const pugi::xml_node value = key.next_sibling();
            const std::string_view element = value.name();
            const char* text = value.child_value();
            // Booleans carry their value in the element name and have no text, so they are stored
            // as "1" or "0", which valueForKeyBool can read.
            if (!*text) text = element == "true" ? "1" : element == "false" ? "0" : blank;
            row.emplace(key.child_value(), text);
        }
    }
    return table;
}

// Declared ahead because the two writers call each other for nested arrays and dictionaries.
void appendValueToXml(pugi::xml_node parent, const PlistArray& values);

void appendKeyAndValueToXml(pugi::xml_node parent, const PlistDict& entries) {
    for (const auto& [key, value] : entries) {
        if (const auto* array = std::get_if<PlistArray>(&value)) {
            appendValueToXml(parent.append_child(key.c_str()), *array);
        } else if (const auto* dict = std::get_if<PlistDict>(&value)) {
            appendKeyAndValueToXml(parent.append_child(key.c_str()), *dict);
        } else if (const std::string* text = value.text()) {
            // The text alone decides the kind of number: "12" is written as an integer, "1.5" as a
            // float.
            const char* numberElement = text->find('.') == std::string::npos ? "integer" : "float";
            parent.append_child("key").text() = key.c_str();
            parent.append_child(std::holds_alternative<ZamNumber>(value) ? numberElement : "string").text() =
                text->c_str();
        }
    }
}

void appendValueToXml(pugi::xml_node parent, const PlistArray& values) {
    for (const PlistValue& value : values) {
        if (const auto* array = std::get_if<PlistArray>(&value)) {
            appendValueToXml(parent.append_child("array"), *array);
        } else if (const auto* dict = std::get_if<PlistDict>(&value)) {
            appendKeyAndValueToXml(parent.append_child("dict"), *dict);
        } else if (const std::string* text = value.text()) {
            // Inside an array a number is written as a string element too, unlike in a dictionary.
            parent.append_child("string").text() = text->c_str();
        } else {
            // A value that is no container and has no text ends this array; an enclosing array or
            // dictionary carries on.
            return;
        }
    }
}

// Rows hold text, so sorting goes through numbers: as text, "10" would come before "9".
int numberOf(const char* key, const PlistRow& row) { return ZamUtility::valueForKeyInt(key, row); }

bool coodigameCompare(const PlistRow& a, const PlistRow& b) { return numberOf("Kind", a) < numberOf("Kind", b); }
bool mannequinCompare(const PlistRow& a, const PlistRow& b) { return numberOf("score", a) < numberOf("score", b); }
bool FilterLicenseCompare(const PlistRow& a, const PlistRow& b) { return numberOf("Level", a) < numberOf("Level", b); }
// Descending order comes from swapping the arguments. Negating the ascending test would give true
// for equal rows, which a sort comparison must not do.
bool FilterLicenseCompareIsascending(const PlistRow& a, const PlistRow& b) { return FilterLicenseCompare(b, a); }
bool drop7compare(const PlistRow& a, const PlistRow& b) { return FilterLicenseCompare(b, a); }

bool friendListVirSortingCompare(const PlistRow& a, const PlistRow& b) {
    return numberOf("Viral", a) > numberOf("Viral", b);
}

// Highest level first, and within a level the highest license number: (5, 2), (5, 1), (4, 9).
bool sewingLevelSortingCompare(const PlistRow& a, const PlistRow& b) {
    return std::pair(numberOf("Level", a), numberOf("LicenseNum", a)) >
           std::pair(numberOf("Level", b), numberOf("LicenseNum", b));
}

// The sort is stable, so rows that compare equal keep their order. logKey selects the value that
// is logged for each row afterwards and has no influence on the order.
void sortRows(PlistTable& rows, bool (*before)(const PlistRow&, const PlistRow&), const std::string& logKey,
              const char* logPrefix = "") {
    std::ranges::stable_sort(rows, before);
    for (const PlistRow& row : rows) logLine("%s %s : %d", logPrefix, logKey.c_str(), numberOf(logKey.c_str(), row));
}

template <typename T>
int copyTokens(std::span<T> out, const std::vector<T>& tokens) {
    // Tokens beyond the end of out are dropped, and with too few tokens the rest of out keeps its
    // old content. The result counts what was written: three tokens into two places give 2.
    const std::size_t count = std::min(out.size(), tokens.size());
    std::copy_n(tokens.begin(), count, out.begin());
    return static_cast<int>(count);
}

}  // namespace

// A table row takes precedence over a dictionary. Null means that the key is absent, that there is
// no row at all, or that the value has no text of its own.
const std::string* RowView::find(std::string_view key) const {
    if (m_row) {
        const auto found = m_row->find(key);
        return found != m_row->end() ? &found->second : nullptr;
    }
    const PlistValue* value = ZamUtility::valueForArrayKey(key, m_dict);
    return value ? value->text() : nullptr;
}

// Returns the first row whose number matches. The pointer leads into the table, so it is valid
// only while that table lives and is not changed.
const PlistRow* findRow(const PlistTable* table, std::string_view key, int value) {
    if (!table) return nullptr;
    const auto found =
        std::ranges::find(*table, value, [key](auto& row) { return ZamUtility::valueForKeyInt(key, row); });
    return found != table->end() ? &*found : nullptr;
}

SharedTable ZamUtility::getListFromXml(const std::string& path) {
    logLine(">> ZamUtility::getListFromXml() start %s", path.c_str());
    const std::optional<std::string> bytes = files().read(path);
    pugi::xml_document document;
    // A null result means the file could not be read or parsed; a parsed file without rows gives
    // an empty table instead.
    if (!bytes || !document.load_buffer(bytes->data(), bytes->size())) {
        logLine(">> ZamUtility::getListFromXml() failed to load");
        return nullptr;
    }
    SharedTable table = readRows(document, "");
    logLine(">> ZamUtility::getListFromXml() end");
    return table;
}

SharedTable cZamPlistManager::loadFromXML(const std::string& path) {
    pugi::xml_document document;
    // Differs from getListFromXml in that pugixml opens the path itself and an element without
    // text becomes "0" instead of an empty string.
    return document.load_file(path.c_str()) ? readRows(document, "0") : nullptr;
}

bool ZamUtility::saveListAsXml(const std::string& path, const PlistArray& values) {
    // A path starting with a slash is used as it stands; any other is resolved among the resource
    // files.
    const std::string fullPath = path.starts_with('/') ? path : getResourceFilePath("", path);
    // With an error code, remove does not throw, and it returns false when there was no file, so a
    // first save logs nothing.
    if (std::error_code error; std::filesystem::remove(fullPath, error)) logLine("%s was deleted", fullPath.c_str());

    pugi::xml_document document;
    appendValueToXml(document.append_child("plist").append_child("array"), values);
    return document.save_file(fullPath.c_str(), "\t", pugi::format_default, pugi::encoding_utf8);
}

const PlistValue* ZamUtility::valueForArrayKey(std::string_view key, const PlistDict* row) {
    if (!row) return nullptr;
    const auto found = row->find(key);
    return found != row->end() ? &found->second : nullptr;
}

// The static empty string gives a missing key something to refer to. Otherwise the reference
// points into the row and must not outlive it.
const std::string& ZamUtility::valueForKey(std::string_view key, RowView row) {
    static const std::string kAbsent;
    const std::string* text = row.find(key);
    return text ? *text : kAbsent;
}

int ZamUtility::valueForKeyInt(std::string_view key, RowView row) { return leadingInt(valueForKey(key, row)); }

unsigned ZamUtility::valueForKeyUInt(std::string_view key, RowView row) {
    // Goes through int, so a negative number wraps around: -1 becomes 4294967295 with 32-bit
    // integers.
    return static_cast<unsigned>(valueForKeyInt(key, row));
}

long long ZamUtility::valueForKeyLongLong(std::string_view key, RowView row) {
    return leadingLongLong(valueForKey(key, row));
}

float ZamUtility::valueForKeyFloat(std::string_view key, RowView row) {
    // strtof reads the leading number and gives 0 when there is none.
    return std::strtof(valueForKey(key, row).c_str(), nullptr);
}

bool ZamUtility::valueForKeyBool(std::string_view key, RowView row) { return valueForKeyInt(key, row) != 0; }

void ZamUtility::coodigame(PlistTable& rows, const std::string& logKey) { sortRows(rows, coodigameCompare, logKey); }

void ZamUtility::sewingSorting(PlistTable& rows, const std::string& logKey) {
    sortRows(rows, sewingLevelSortingCompare, logKey, "ZamUtility::sewingSorting ->");
}

void ZamUtility::friendListVirSorting(PlistTable& rows, const std::string& logKey) {
    sortRows(rows, friendListVirSortingCompare, logKey);
}

void ZamUtility::mannequinSorting(PlistTable& rows, const std::string& logKey) {
    sortRows(rows, mannequinCompare, logKey);
}

// Highest level first, the same order as FilterLicense with descending set.
void ZamUtility::drop7LeveSorting(PlistTable& rows, const std::string& logKey) { sortRows(rows, drop7compare, logKey); }

void ZamUtility::FilterLicense(PlistTable& rows, const std::string& logKey, bool descending) {
    sortRows(rows, descending ? FilterLicenseCompareIsascending : FilterLicenseCompare, logKey, "FilterLicense =>");
}

// Returns the number of entries written to out, which can be lower than the number of tokens in
// the text.
int ZamUtility::parseStrToInt(std::span<int> out, std::string_view separators, std::string_view text) {
    return copyTokens(out, splitInts(text, separators));
}

int ZamUtility::parseStrToStr(std::span<std::string> out, std::string_view separators, std::string_view text) {
    return copyTokens(out, splitText(text, separators));
}
