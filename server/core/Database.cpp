#include "server/core/Database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace server {

Database::Database(const std::filesystem::path& file) {
    constexpr int kBusyTimeoutMs = 5000;
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    m_file =
        std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
    // A commit is in the log when it returns, so it outlives the process however that ends.
    runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
}

Database::~Database() = default;

void Database::runScript(const char* sql) { m_file->exec(sql); }

void Database::transact(const std::function<void()>& work) {
    SQLite::Transaction transaction(*m_file);
    work();
    transaction.commit();
}

int Database::insertedId() const { return static_cast<int>(m_file->getLastInsertRowid()); }

int Database::changes() const { return m_file->getChanges(); }

std::vector<Row> Database::execute(const char* sql, const std::vector<Value>& values) {
    SQLite::Statement statement(*m_file, sql);
    int mark = 0;
    for (const Value& value : values) {
        std::visit([&](const auto& content) { statement.bind(++mark, content); }, value);
    }
    std::vector<Row> rows;
    while (statement.executeStep()) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < statement.getColumnCount(); ++column) {
            row.cells[statement.getColumnName(column)] = statement.getColumn(column).getString();
        }
    }
    return rows;
}

}  // namespace server
