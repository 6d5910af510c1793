// The baked content tables, the same files that the game reads. They are the only source of prices and rewards.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/core/Row.h"

namespace server {

class Tables {
public:
    explicit Tables(std::filesystem::path content) : m_content(std::move(content)) {}

    // `table` is the file's name without ".plist". It is read on first use; one that the content lacks has no rows.
    const std::vector<Row>& rows(const std::string& table);
    // The first row with that number in that column: null from find, a refusal from get, when there is none.
    const Row* find(const std::string& table, const std::string& column, int number);
    const Row& get(const std::string& table, const std::string& column, int number);
    // The numbers under a key of the rules table; none when no row has the key.
    std::vector<int> rule(const std::string& key);
    // The first of them, or 0.
    int number(const std::string& key);

private:
    std::string readFile(const std::string& table) const;
    const std::set<std::string>& names();

    std::filesystem::path m_content;
    std::map<std::string, std::vector<Row>> m_tables;
    // The tables that the content has, listed once. A request may name a table, as a quest names its line by a
    // number, and no name beyond these is looked for or kept.
    std::set<std::string> m_names;
    bool m_isListed = false;
};

}  // namespace server
