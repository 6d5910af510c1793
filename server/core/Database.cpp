#include "server/core/Database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace server {
namespace {

// It holds every player's social id and live session keys: only its owner may read it. SQLite gives its log and
// index files the mode of the database. None of them may be a link, which would have the server write, or open up,
// a file elsewhere.
void keepPrivate(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    makePrivateFolder(fs::absolute(file).parent_path());
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string path = file.string() + suffix;
        const int descriptor =
            ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | (*suffix ? 0 : O_CREAT), S_IRUSR | S_IWUSR);
        if (descriptor < 0 && errno == ENOENT && *suffix) continue;
        const bool isPrivate = descriptor >= 0 && ::fchmod(descriptor, S_IRUSR | S_IWUSR) == 0;
        if (descriptor >= 0) ::close(descriptor);
        if (!isPrivate) throw std::runtime_error("cannot keep " + path + " private: " + std::strerror(errno));
    }
}

}  // namespace

void makePrivateFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    if (fs::is_directory(folder)) return;
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
}

FolderLock::FolderLock(const std::filesystem::path& folder)
    : m_descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (m_descriptor >= 0 && ::flock(m_descriptor, LOCK_EX) == 0) return;
    const int error = errno;
    if (m_descriptor >= 0) ::close(m_descriptor);
    throw std::runtime_error("cannot lock " + folder.string() + ": " + std::strerror(error));
}

FolderLock::~FolderLock() { ::close(m_descriptor); }

Database::Database(const std::filesystem::path& file) {
    constexpr int kBusyTimeoutMs = 5000;
    keepPrivate(file);
    // SQLite refuses a link anywhere in the name, but the folders on the way are the owner's to choose.
    const std::filesystem::path real =
        std::filesystem::canonical(std::filesystem::absolute(file).parent_path()) / file.filename();
    // One server at a time opens the database: a new one is switched to its log as it is opened, and the switch fails
    // at once, without waiting, while another server has it open.
    const FolderLock lock(real.parent_path());
    m_file = std::make_unique<SQLite::Database>(
        real.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOFOLLOW, kBusyTimeoutMs);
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
    const std::lock_guard lock(m_statementsMutex);
    std::unique_ptr<SQLite::Statement>& compiled = m_statements[sql];
    if (!compiled) compiled = std::make_unique<SQLite::Statement>(*m_file, sql);
    SQLite::Statement& statement = *compiled;
    // Reset as it is left, whether its rows were read to the end or not, so that it holds no read open.
    const std::unique_ptr<SQLite::Statement, void (*)(SQLite::Statement*)> resetAfter(
        &statement, [](SQLite::Statement* used) { used->tryReset(); });
    statement.clearBindings();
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
