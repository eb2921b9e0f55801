#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/DrovSingleton.h"
#include "core/database/DbRows.h"

namespace SQLite {
class Database;
}

namespace lantern {

/// The one connection to the database of opponents' scores. `Row` is a type of `DbRows.h`. A statement that fails
/// throws, unless the disk is to blame: then the rest of the run works on a copy in memory. Main thread only.
class SqliteService : public DrovSingleton<SqliteService> {
public:
    /// All rows of a table, read afresh each time they are walked.
    template <class Row>
    class Query {
    public:
        explicit Query(SqliteService& service) : _service(service) {}
        auto begin() { return (_rows = _service.SelectAllData<Row>()).begin(); }
        auto end() { return _rows.end(); }

    private:
        SqliteService& _service;
        std::vector<Row> _rows;
    };

    SqliteService();
    ~SqliteService();

    /// Opens the database and makes what is missing of it. A damaged one is set aside for a new one; on a full or
    /// read-only disk the rows are kept in memory.
    void Init();
    void SQLClose();

    /// Commits when `action` returns; rolls back and rethrows when it throws. Transactions may nest. When the disk
    /// fails, `action` runs a second time, so it must change nothing but the database.
    void RunInTransaction(const std::function<void()>& action);

    template <class Row>
    void CreateDataTable() {
        Create(Row::kTable);
    }

    template <class Row>
    Query<Row> SelectAll() {
        return Query<Row>(*this);
    }

    template <class Row>
    std::vector<Row> SelectAllData() {
        std::vector<Row> rows;
        Row row;
        Select(Row::kTable, row.Fields(), [&] { rows.push_back(row); });
        return rows;
    }

    void InsertData(auto row) { Write(Verb::Insert, row.kTable, row.Fields()); }
    void InsertOrReplace(auto row) { Write(Verb::Replace, row.kTable, row.Fields()); }
    void UpdateData(auto row) { Write(Verb::Update, row.kTable, row.Fields()); }
    void DeleteData(auto row) { Write(Verb::Delete, row.kTable, row.Fields()); }

    template <class Row>
    void InsertDataAll(const std::vector<Row>& rows) {
        RunInTransaction([&] {
            for (const Row& row : rows) InsertData(row);
        });
    }

    template <class Row>
    void InsertOrReplaceDataAll(const std::vector<Row>& rows) {
        RunInTransaction([&] {
            for (const Row& row : rows) InsertOrReplace(row);
        });
    }

    template <class Row>
    void DeleteDataAll() {
        Clear(Row::kTable);
    }

private:
    enum class Verb { Insert, Replace, Update, Delete };
    using Fields = std::span<int* const>;

    static std::string SqlOf(Verb verb, const DbTable& table);

    void OpenOrRenew(const std::string& path);
    void Open(const std::string& path);
    void MoveIntoMemory();
    void RunInSavepoint(const std::function<void()>& action);
    SQLite::Database& Connection();
    void Create(const DbTable& table);
    void Clear(const DbTable& table);
    void Write(Verb verb, const DbTable& table, Fields fields);
    /// Fills `fields` from each row in turn and calls `onRow`.
    void Select(const DbTable& table, Fields fields, const std::function<void()>& onRow);

    std::unique_ptr<SQLite::Database> _connection;
};

}  // namespace lantern
