#include "server/core/Database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <fcntl.h>
#include <unistd.h>

namespace server {
namespace {

// It holds every player's social id and live session keys: only its owner may read it. SQLite gives its log and
// index files the mode of the database.
void keepPrivate(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::absolute(file).parent_path();
    if (!fs::is_directory(folder)) {
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::owner_all);
    }
    ::close(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code absent;
        fs::permissions(file.string() + suffix, fs::perms::owner_read | fs::perms::owner_write, absent);
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
    constexpr int kBusyTimeoutMs = 5000;
    keepPrivate(file);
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
