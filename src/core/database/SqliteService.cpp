#include "core/database/SqliteService.h"

#include <cstdio>
#include <stdexcept>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/config/GameConfig.h"
#include "core/lifecycle/DataFolder.h"
#include "core/util/FileUtil.h"
#include "engine/host/Logger.h"

namespace lantern {
namespace {

constexpr const char* kInMemory = ":memory:";

std::string ColumnList(const DbTable& table) {
    return fmt::format("{}", fmt::join(table.columns, ", "));
}

/// "?1, ?2, ...": values are always bound, by the number of their column.
std::string ParameterList(const DbTable& table) {
    std::string list = "?1";
    for (size_t number = 2; number <= table.columns.size(); ++number) list += fmt::format(", ?{}", number);
    return list;
}

/// A locked file or a full disk is no reason to give up its rows. SQLITE_ERROR is a table of another shape.
bool MeansDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

/// SQLite would take a FIFO or a device for its file and then fail on every run, and it would write where a link
/// leads; such a thing is damage. SQLite itself opens the journals without following a link.
void RequireRegular(const std::string& path) {
    struct stat status{};
    if (::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        throw SQLite::Exception("not a regular file", SQLITE_NOTADB);
    }
}

/// SQLite would make a new file readable by everyone. Made here first, it is the owner's alone, and so are its
/// journals, which take its mode. What fails is left for SQLite to report.
void CreatePrivate(const std::string& path) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (file >= 0) ::close(file);
}

/// A database that an older version made open to others is closed to them, once it has proved to be ours: a file that
/// is then set aside may be another's, under a second name, and keeps its mode.
void MakePrivate(const std::string& path) {
    const int file = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (file < 0) return;
    ::fchmod(file, S_IRUSR | S_IWUSR);
    ::close(file);
}

bool MeansBadDisk(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_FULL || code == SQLITE_READONLY || code == SQLITE_IOERR || code == SQLITE_CANTOPEN;
}

}  // namespace

SqliteService::SqliteService() = default;
SqliteService::~SqliteService() = default;

void SqliteService::Init() {
    const std::string path = GameConfig::DBPath() + "/" + GameConfig::SqliteDataName;
    Logger::Info("Final PATH: {}", path);
    try {
        DataFolder::MakeOwnFolder(GameConfig::DBPath());
        OpenOrRenew(path);
    } catch (const std::runtime_error& error) {
        Logger::Error("[SqliteService] The scores last this run only: {}", error.what());
        Open(kInMemory);
    }
}

void SqliteService::OpenOrRenew(const std::string& path) {
    try {
        Open(path);
    } catch (const SQLite::Exception& error) {
        if (!MeansDamage(error)) throw;
        SQLClose();
        Logger::Error("[SqliteService] {} ({}) is kept as {}", path, error.what(), FileUtil::SetAside(path));
        std::remove(path.c_str());
        Open(path);
    }
}

void SqliteService::Open(const std::string& path) {
    const bool isFile = path != kInMemory;
    if (isFile) RequireRegular(path);
    if (isFile) CreatePrivate(path);
    // The path starts at the data folder's real path, so the flag refuses a link below it alone, at the moment of
    // opening: at MainGame, at GameData or at the file's own name.
    _connection =
        std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLITE_OPEN_NOFOLLOW);
    const std::string verdict = _connection->execAndGet("PRAGMA quick_check(1)").getString();
    if (verdict != "ok") throw SQLite::Exception(verdict, SQLITE_CORRUPT);
    RunInTransaction([this] {
        CreateDataTable<PlayerDbData>();
        CreateDataTable<RobotDbData>();
    });
    // Reading proves that tables which were there already have our columns.
    SelectAllData<PlayerDbData>();
    SelectAllData<RobotDbData>();
    if (isFile) MakePrivate(path);
}

void SqliteService::SQLClose() {
    _connection.reset();
}

SQLite::Database& SqliteService::Connection() {
    if (!_connection) throw std::logic_error("the database is not open");
    return *_connection;
}

void SqliteService::RunInTransaction(const std::function<void()>& action) {
    const bool isOutermost = sqlite3_get_autocommit(Connection().getHandle()) != 0;
    try {
        RunInSavepoint(action);
    } catch (const SQLite::Exception& error) {
        if (!isOutermost || !MeansBadDisk(error)) throw;
        Logger::Error("[SqliteService] {}; nothing more will be saved", error.what());
        MoveIntoMemory();
        RunInSavepoint(action);
    }
}

void SqliteService::MoveIntoMemory() {
    auto copy = std::make_unique<SQLite::Database>(kInMemory, SQLite::OPEN_READWRITE);
    SQLite::Backup(*copy, Connection()).executeStep();
    _connection = std::move(copy);
}

void SqliteService::RunInSavepoint(const std::function<void()>& action) {
    Connection().exec("SAVEPOINT work");
    try {
        action();
        Connection().exec("RELEASE work");
    } catch (...) {
        // After some errors SQLite has rolled back by itself, and this has nothing left to do.
        Connection().tryExec("ROLLBACK TO work; RELEASE work");
        throw;
    }
}

void SqliteService::Create(const DbTable& table) {
    Connection().exec(fmt::format("CREATE TABLE IF NOT EXISTS {} ({} integer PRIMARY KEY NOT NULL, {} integer)",
                                  table.name, table.columns[0], fmt::join(table.columns.subspan(1), " integer, ")));
}

void SqliteService::Clear(const DbTable& table) {
    RunInTransaction([&] { Connection().exec(fmt::format("DELETE FROM {}", table.name)); });
}

std::string SqliteService::SqlOf(Verb verb, const DbTable& table) {
    const char* key = table.columns[0];
    if (verb == Verb::Delete) return fmt::format("DELETE FROM {} WHERE {} = ?1", table.name, key);
    if (verb == Verb::Update) {
        return fmt::format("UPDATE {} SET ({}) = ({}) WHERE {} = ?1", table.name, ColumnList(table),
                           ParameterList(table), key);
    }
    return fmt::format("INSERT {}INTO {} ({}) VALUES ({})", verb == Verb::Replace ? "OR REPLACE " : "", table.name,
                       ColumnList(table), ParameterList(table));
}

void SqliteService::Write(Verb verb, const DbTable& table, Fields fields) {
    RunInTransaction([&] {
        SQLite::Statement statement(Connection(), SqlOf(verb, table));
        for (int index = 0; index < statement.getBindParameterCount(); ++index)
            statement.bind(index + 1, *fields[index]);
        statement.exec();
    });
}

void SqliteService::Select(const DbTable& table, Fields fields, const std::function<void()>& onRow) {
    SQLite::Statement statement(Connection(), fmt::format("SELECT {} FROM {}", ColumnList(table), table.name));
    while (statement.executeStep()) {
        for (int index = 0; index < statement.getColumnCount(); ++index) {
            *fields[index] = statement.getColumn(index).getInt();
        }
        onRow();
    }
}

}  // namespace lantern
