// The server's SQLite file. Values are bound to the statement's "?" marks in order:
//
//     db.run("UPDATE gifts SET taken = 1 WHERE player = ? AND id = ?", player.id, giftId);
//     for (const Row& gift : db.rows("SELECT * FROM gifts WHERE player = ?", player.id)) gift.integer("kind");
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "server/core/Row.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace server {

// Makes the folder where there is none, with its parents, and only its owner may enter a new one.
void makePrivateFolder(const std::filesystem::path& folder);

// Held by one server at a time, while it makes what it keeps in the folder: servers that start at once on one home
// would otherwise make it together.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int m_descriptor;
};

class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();

    // Several statements, without values.
    void runScript(const char* sql);
    // Commits when `work` returns; rolls back when it throws.
    void transact(const std::function<void()>& work);

    template <class... Values>
    std::vector<Row> rows(const char* sql, const Values&... values) {
        return execute(sql, {bound(values)...});
    }

    // The first row, if there is one.
    template <class... Values>
    std::optional<Row> row(const char* sql, const Values&... values) {
        const std::vector<Row> all = rows(sql, values...);
        return all.empty() ? std::nullopt : std::optional(all.front());
    }

    // Returns the number of rows changed.
    template <class... Values>
    int run(const char* sql, const Values&... values) {
        rows(sql, values...);
        return changes();
    }

    // The key of the row inserted last.
    int insertedId() const;

private:
    using Value = std::variant<std::int64_t, std::string>;

    template <class T>
    static Value bound(const T& value) {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<std::int64_t>(value);
        } else {
            return std::string(value);
        }
    }

    std::vector<Row> execute(const char* sql, const std::vector<Value>& values);
    int changes() const;

    std::unique_ptr<SQLite::Database> m_file;
    // Each text is compiled once: the server asks the same few hundred questions again and again.
    std::mutex m_statementsMutex;
    std::map<std::string, std::unique_ptr<SQLite::Statement>, std::less<>> m_statements;
};

}  // namespace server
