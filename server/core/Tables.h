// The baked content tables, the same files that the game reads. They are the only source of prices and rewards.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "server/core/Row.h"

namespace server {

class Tables {
public:
    explicit Tables(std::filesystem::path content) : m_content(std::move(content)) {}

    // `table` is the file's name without ".plist". It is read on first use; one that does not exist has no rows.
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

    std::filesystem::path m_content;
    std::map<std::string, std::vector<Row>> m_tables;
};

}  // namespace server
