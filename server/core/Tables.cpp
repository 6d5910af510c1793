/*
 * Finds content tables as property lists, plain, zipped or inside the app package, and turns them
 * into rows by column name. Lookups all pass through rows(), which checks the name against the
 * listing from names(), then reads, parses and keeps the table on first use. Both the listing and
 * the parsed tables last as long as the object, so a file changed on disk after that goes
 * unnoticed.
 */
#include "server/core/Tables.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>

#include "server/core/Refusal.h"

namespace server {
namespace {

constexpr const char* kServedTables = "public/patch_new/Plist";
// The server's own, such as its coupons, which no player may read.
constexpr const char* kOwnTables = "server/Plist";
constexpr const char* kPackage = "package.zip";
// The slash at the end matters: entry names are joined to this as plain text, and what follows it
// must be a bare table name.
constexpr const char* kPackagedTables = "assets/Resources/Plist/";
constexpr const char* kTableEnding = ".plist";
constexpr const char* kArchiveEnding = ".zip";

// Empty when there is no such archive or entry.
std::string readFromArchive(const std::filesystem::path& file, const std::string& entry) {
    constexpr int kCaseSensitive = 1;
    const std::unique_ptr<void, int (*)(unzFile)> archive(unzOpen(file.c_str()), &unzClose);
    unz_file_info info{};
    if (!archive || unzLocateFile(archive.get(), entry.c_str(), kCaseSensitive) != UNZ_OK ||
        unzGetCurrentFileInfo(archive.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzOpenCurrentFile(archive.get()) != UNZ_OK) {
        return {};
    }
    std::string bytes(info.uncompressed_size, '\0');
    // A failed read returns a negative number, which becomes an empty text here, so that readFile
    // can go on to the next source.
    bytes.resize(std::max(0, unzReadCurrentFile(archive.get(), bytes.data(), static_cast<unsigned>(bytes.size()))));
    return bytes;
}

// The names of the archive's tables in that folder, without their ending.
void addArchivedNames(const std::filesystem::path& file, std::string_view folder, std::set<std::string>& names) {
    constexpr std::size_t kLongestName = 1024;
    const std::unique_ptr<void, int (*)(unzFile)> archive(unzOpen(file.c_str()), &unzClose);
    if (!archive) return;
    char name[kLongestName];
    unz_file_info info{};
    for (int at = unzGoToFirstFile(archive.get()); at == UNZ_OK; at = unzGoToNextFile(archive.get())) {
        if (unzGetCurrentFileInfo(archive.get(), &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) continue;
        const std::string_view entry(name), ending(kTableEnding);
        if (!entry.starts_with(folder) || !entry.ends_with(ending)) continue;
        // For "assets/Resources/Plist/gameData.plist" this is 37 - 23 - 6 = 8 characters,
        // "gameData". The length cannot go below zero: the folder ends in a slash and the ending
        // has none, so the two never overlap.
        const std::string_view table = entry.substr(folder.size(), entry.size() - folder.size() - ending.size());
        if (table.find('/') == std::string_view::npos) names.emplace(table);
    }
}

// Text that is no property list gives no rows, since pugixml's missing nodes have no children. A
// value is the element right after its key, and a repeated key keeps the last one.
std::vector<Row> parseRows(const std::string& propertyList) {
    pugi::xml_document document;
    document.load_buffer(propertyList.data(), propertyList.size());
    std::vector<Row> rows;
    for (const pugi::xml_node dictionary : document.child("plist").child("array").children("dict")) {
        Row& row = rows.emplace_back();
        for (const pugi::xml_node key : dictionary.children("key")) {
            row.cells[key.child_value()] = key.next_sibling().child_value();
        }
    }
    return rows;
}

}  // namespace

// A table is the server's own, served as it is, served zipped, or part of the app package.
std::string Tables::readFile(const std::string& table) const {
    const std::string name = table + kTableEnding;
    // The order decides which copy wins: the server's own, then the served one, its zip, and last
    // the package.
    for (const char* folder : {kOwnTables, kServedTables}) {
        if (const std::ifstream file(m_content / folder / name, std::ios::binary); file)
            return (std::ostringstream() << file.rdbuf()).str();
    }
    const std::string unzipped = readFromArchive(m_content / kServedTables / (table + kArchiveEnding), name);
    return unzipped.empty() ? readFromArchive(m_content / kPackage, kPackagedTables + name) : unzipped;
}

// The server's own and the served tables are plain or zipped, each archive named after the table that it holds.
const std::set<std::string>& Tables::names() {
    if (m_isListed) return m_names;
    m_isListed = true;
    for (const char* folder : {kOwnTables, kServedTables}) {
        // With an error code, a folder that does not exist is passed over instead of throwing.
        std::error_code error;
        for (const auto& file : std::filesystem::directory_iterator(m_content / folder, error)) {
            const std::filesystem::path path = file.path();
            if (path.extension() == kTableEnding || path.extension() == kArchiveEnding)
                m_names.insert(path.stem().string());
        }
    }
    addArchivedNames(m_content / kPackage, kPackagedTables, m_names);
    return m_names;
}

// The map never drops a table and its nodes stay put, so these rows, and pointers to them, stay
// valid while other tables load.
const std::vector<Row>& Tables::rows(const std::string& table) {
    static const std::vector<Row> kNone;
    if (const auto found = m_tables.find(table); found != m_tables.end()) return found->second;
    if (!names().contains(table)) return kNone;
    return m_tables.emplace(table, parseRows(readFile(table))).first->second;
}

int Tables::number(const std::string& key) {
    const std::vector<int> numbers = rule(key);
    return numbers.empty() ? 0 : numbers.front();
}

// A missing cell reads as 0, so looking for 0 also matches a row without that column.
const Row* Tables::find(const std::string& table, const std::string& column, int number) {
    const std::vector<Row>& all = rows(table);
    const auto found = std::ranges::find(all, number, [&column](const Row& row) { return row.integer(column); });
    return found == all.end() ? nullptr : &*found;
}

std::vector<int> Tables::rule(const std::string& key) {
    for (const Row& row : rows("gameData")) {
        // An empty cell does not end the search; a later row may still hold the key.
        if (!row.text(key).empty()) return row.integers(key);
    }
    return {};
}

const Row& Tables::get(const std::string& table, const std::string& column, int number) {
    const Row* row = find(table, column, number);
    require(row != nullptr, RetCode::NotFound);
    return *row;
}

}  // namespace server
