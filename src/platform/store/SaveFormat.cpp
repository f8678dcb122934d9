/*
 * Creates the tables of a save, upgrades older files and reads or writes the small facts in
 * save_meta. The version is stored twice, in the file header and under "format" in save_meta, and
 * SaveFileReader::CheckVersion compares the two. Create and Migrate both lay out the tables first
 * and record the version last.
 */
#include "platform/store/SaveFormat.h"

#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/store/SaveRowSum.h"
#include "platform/store/SqliteStatement.h"

namespace engine {

namespace {
bool Exec(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Both places must change together: a header of 2 without a record of 2 makes the reader call the
// file Invalid.
bool RecordVersion(sqlite3* db) {
    return SaveFormat::SetMeta(db, "format", std::to_string(SaveFormat::kVersion)) &&
           Exec(db, "PRAGMA user_version = " + std::to_string(SaveFormat::kVersion));
}

// 1 -> 2: every row gets its checksum; a row no version could read was never loaded, so it goes.
bool AddRowSums(sqlite3* db) {
    // The schema's IF NOT EXISTS leaves an old settings table as it was, so the column is probed
    // by preparing a query and added when that fails.
    if (SqliteStatement(db, "SELECT sum FROM settings LIMIT 0").PrepareCode() != SQLITE_OK &&
        !Exec(db, "ALTER TABLE settings ADD COLUMN sum INTEGER NOT NULL DEFAULT 0"))
        return false;
    SqliteStatement rows(db, "SELECT key, type, value FROM settings");
    SqliteStatement sum(db, "UPDATE settings SET sum = ?2 WHERE key = ?1");
    SqliteStatement drop(db, "DELETE FROM settings WHERE key = ?1");
    std::vector<std::pair<std::string, std::optional<StoreValue>>> found;
    int code;
    // The rows are collected before any is changed, because SQLite does not define what a running
    // SELECT sees of changes to its own table.
    while ((code = rows.Step()) == SQLITE_ROW)
        found.emplace_back(rows.ColumnText(0), SaveRowSum::Read(rows, 1, 2));
    if (code != SQLITE_DONE) return false;
    for (const auto& [key, value] : found) {
        SqliteStatement& change = value ? sum : drop;
        change.Bind(1, key);
        if (value) change.Bind(2, SaveRowSum::Of(key, *value));
        if (change.Run() != SQLITE_DONE) return false;
    }
    return true;
}
}  // namespace

bool SaveFormat::Create(sqlite3* db) { return Exec(db, kSchema) && RecordVersion(db); }

// Versions 0 and 1 both go through AddRowSums; from 2 on it is skipped. The schema comes first
// because RecordVersion writes to save_meta, which older files lack. A failure undoes nothing
// here; that is left to the caller's transaction.
bool SaveFormat::Migrate(sqlite3* db, int fromVersion) {
    // 0 -> 1: the keys are unchanged; the file only gains its version.
    return Exec(db, kSchema) && (fromVersion >= 2 || AddRowSums(db)) && RecordVersion(db);
}

int SaveFormat::VersionOf(sqlite3* db) {
    SqliteStatement version(db, "PRAGMA user_version");
    return version.Step() == SQLITE_ROW ? static_cast<int>(version.ColumnInt64(0)) : -1;
}

int SaveFormat::RecordedVersion(sqlite3* db) {
    std::optional<std::string> text = GetMeta(db, "format");
    // Nine digits at most keep std::stoi in range: 999999999 fits an int, while 9999999999 would
    // make it throw. Signs and blanks also count as no record.
    if (!text || text->empty() || text->size() > 9 ||
        text->find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoi(*text);
}

bool SaveFormat::SetMeta(sqlite3* db, std::string_view name, std::string_view value) {
    SqliteStatement set(db,
                        "INSERT INTO save_meta (name, value) VALUES (?1, ?2)"
                        " ON CONFLICT (name) DO UPDATE SET value = excluded.value");
    set.Bind(1, name);
    set.Bind(2, value);
    return set.Run() == SQLITE_DONE;
}

// Removing a name that is not there succeeds as well, since a DELETE matching no row still ends in
// SQLITE_DONE.
bool SaveFormat::RemoveMeta(sqlite3* db, std::string_view name) {
    SqliteStatement remove(db, "DELETE FROM save_meta WHERE name = ?1");
    remove.Bind(1, name);
    return remove.Run() == SQLITE_DONE;
}

std::optional<std::string> SaveFormat::GetMeta(sqlite3* db, std::string_view name) {
    SqliteStatement get(db, "SELECT value FROM save_meta WHERE name = ?1");
    if (get.PrepareCode() != SQLITE_OK) return std::nullopt;  // a file of a version without the table
    get.Bind(1, name);
    if (get.Step() != SQLITE_ROW) return std::nullopt;
    return std::string(get.ColumnText(0));
}

}  // namespace engine
