#include "server/core/Tables.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "server/core/Refusal.h"

namespace server {
namespace {

constexpr const char* kServedTables = "public/patch_new/Plist";
constexpr const char* kPackage = "package.zip";
constexpr const char* kPackagedTables = "assets/Resources/Plist/";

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
    bytes.resize(std::max(0, unzReadCurrentFile(archive.get(), bytes.data(), static_cast<unsigned>(bytes.size()))));
    return bytes;
}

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

// A table is served as it is, served zipped, or part of the app package.
std::string Tables::readFile(const std::string& table) const {
    const std::string name = table + ".plist";
    if (const std::ifstream file(m_content / kServedTables / name, std::ios::binary); file) {
        return (std::ostringstream() << file.rdbuf()).str();
    }
    const std::string unzipped = readFromArchive(m_content / kServedTables / (table + ".zip"), name);
    return unzipped.empty() ? readFromArchive(m_content / kPackage, kPackagedTables + name) : unzipped;
}

const std::vector<Row>& Tables::rows(const std::string& table) {
    const auto [entry, isNew] = m_tables.try_emplace(table);
    if (isNew) entry->second = parseRows(readFile(table));
    return entry->second;
}

int Tables::number(const std::string& key) {
    const std::vector<int> numbers = rule(key);
    return numbers.empty() ? 0 : numbers.front();
}

const Row* Tables::find(const std::string& table, const std::string& column, int number) {
    const std::vector<Row>& all = rows(table);
    const auto found = std::ranges::find(all, number, [&column](const Row& row) { return row.integer(column); });
    return found == all.end() ? nullptr : &*found;
}

std::vector<int> Tables::rule(const std::string& key) {
    for (const Row& row : rows("gameData")) {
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
