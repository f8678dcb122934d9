/*
 * Brings a save's tables and version number up to date, and reads that number.
 */
#include "platform/store/SaveFormat.h"

#include <sqlite3.h>

#include <string>

#include "platform/store/SqliteStatement.h"

namespace engine {

namespace {
bool Exec(sqlite3* db, const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
}  // namespace

bool SaveFormat::Migrate(sqlite3* db, int fromVersion) {
    // 0 -> 1: the keys are unchanged; the file only gains its version.
    if (fromVersion < 1 && !Exec(db, kSchema)) return false;
    return Exec(db, "PRAGMA user_version = " + std::to_string(kVersion));
}

int SaveFormat::VersionOf(sqlite3* db) {
    SqliteStatement version(db, "PRAGMA user_version");
    return version.Step() == SQLITE_ROW ? static_cast<int>(version.ColumnInt64(0)) : -1;
}

}  // namespace engine
