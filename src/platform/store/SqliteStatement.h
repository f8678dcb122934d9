#pragma once

#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared statement, finalized with its owner. Values are bound, never spliced into SQL.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // The result code of preparing; SQLITE_OK when the statement is usable.
    int PrepareCode() const { return prepareCode_; }

    void Bind(int index, int value);
    void Bind(int index, std::int64_t value);
    void Bind(int index, double value);
    void Bind(int index, std::string_view value);

    // Steps once; SQLITE_ROW while rows remain, SQLITE_DONE at the end, the prepare error if any.
    int Step();
    // Steps a statement that returns no rows, then resets it for the next use.
    int Run();

    std::int64_t ColumnInt64(int index) const;
    double ColumnDouble(int index) const;
    std::string_view ColumnText(int index) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    int prepareCode_ = 0;
};

}  // namespace engine
