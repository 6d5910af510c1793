// A row of a content table or of the database: texts by column name. A missing cell is "" or 0.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace server {

struct Row {
    std::string text(const std::string& column) const {
        const auto found = cells.find(column);
        return found == cells.end() ? std::string() : found->second;
    }
    std::int64_t integer64(const std::string& column) const { return std::atoll(text(column).c_str()); }
    int integer(const std::string& column) const { return static_cast<int>(integer64(column)); }
    // A comma list.
    std::vector<int> integers(const std::string& column) const {
        std::vector<int> numbers;
        std::istringstream pieces(text(column));
        for (std::string piece; std::getline(pieces, piece, ',');) numbers.push_back(std::atoi(piece.c_str()));
        return numbers;
    }

    std::map<std::string, std::string> cells;
};

}  // namespace server
