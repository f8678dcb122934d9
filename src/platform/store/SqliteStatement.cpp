/*
 * Owns one prepared statement from creation to finalize. A failed prepare keeps its error code,
 * and Step hands that code back, so a caller may check once, when stepping. Values are bound
 * first; then Run serves statements without rows, while Step and the Column calls read rows.
 */
#include "platform/store/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    prepareCode_ = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &stmt_, nullptr);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

// The source is left with null, which finalize accepts, so the statement is finalized once.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), prepareCode_(other.prepareCode_) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
        prepareCode_ = other.prepareCode_;
    }
    return *this;
}

void SqliteStatement::Bind(int index, int value) { sqlite3_bind_int(stmt_, index, value); }

void SqliteStatement::Bind(int index, std::int64_t value) { sqlite3_bind_int64(stmt_, index, value); }

void SqliteStatement::Bind(int index, double value) { sqlite3_bind_double(stmt_, index, value); }

void SqliteStatement::Bind(int index, std::string_view value) {
    // A null pointer would bind NULL; the empty text must stay text.
    static const char empty = 0;
    const char* data = value.empty() ? &empty : value.data();
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go right after.
    sqlite3_bind_text(stmt_, index, data, static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

int SqliteStatement::Step() {
    if (stmt_) return sqlite3_step(stmt_);
    // Without a statement or a prepare error, as when default-constructed, this must still not
    // read as success.
    return prepareCode_ != SQLITE_OK ? prepareCode_ : SQLITE_MISUSE;
}

int SqliteStatement::Run() {
    int rc = Step();
    sqlite3_reset(stmt_);
    // Reset keeps bound values; clearing them stops one run's values leaking into the next.
    sqlite3_clear_bindings(stmt_);
    return rc;
}

std::int64_t SqliteStatement::ColumnInt64(int index) const { return sqlite3_column_int64(stmt_, index); }

double SqliteStatement::ColumnDouble(int index) const { return sqlite3_column_double(stmt_, index); }

// The view points into SQLite's memory and ends with the next step, reset or finalize. NULL reads
// as empty.
std::string_view SqliteStatement::ColumnText(int index) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    if (!text) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index))};
}

}  // namespace engine
