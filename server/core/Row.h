// A row of a content table or of the database: texts by column name. A missing cell is "" or 0.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

namespace server {

struct Row {
    std::string text(const std::string& column) const {
        const auto found = cells.find(column);
        return found == cells.end() ? std::string() : found->second;
    }
    std::int64_t integer64(const std::string& column) const { return std::atoll(text(column).c_str()); }
    int integer(const std::string& column) const { return static_cast<int>(integer64(column)); }

    std::map<std::string, std::string> cells;
};

}  // namespace server
