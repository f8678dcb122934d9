/*
 * Opens a save as a read-only SQLite database and turns it into a status, a version and a list of
 * entries. Read screens the path and opens the connection; ReadOpen then runs the integrity check,
 * the version check, the table check and the row scan in that order, and the first to fail decides
 * the result. On damage or an SQLite error the shared Result is overwritten whole, so entries
 * gathered before it are dropped. SaveRecovery::Prepare replaces a save reported Invalid, so
 * damage must stay distinct from lack of access.
 */
#include "platform/store/SaveFileReader.h"

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <memory>

#include "platform/core/Log.h"
#include "platform/store/SaveFormat.h"
#include "platform/store/SaveRowSum.h"
#include "platform/store/SqliteStatement.h"

namespace engine {

namespace {

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, Closer>;

// What says the file itself is broken, as opposed to a folder, lock or disk that will not let us in.
bool IsInvalidFile(int code) {
    // Extended codes keep the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
    // 11, SQLITE_CORRUPT. SQLITE_ERROR counts as damage too, since a query on a missing table or
    // column fails with it.
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

// Escapes what has a meaning of its own in a URI: "a#1?.db" becomes "file:a%231%3F.db". Left as it
// is, the '?' would start the parameters in the middle of the name.
std::string UriOf(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static const char hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += hex[(c >> 4) & 0xf];
            uri += hex[c & 0xf];
        } else {
            uri += c;
        }
    }
    return uri;
}

int OpenReadOnly(const std::string& path, Db& db) {
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands back a connection even when opening fails; taking ownership before the
    // code is examined closes it either way and lets Failure read its message.
    db.reset(raw);
    if (code == SQLITE_OK) sqlite3_busy_timeout(raw, 2000);
    return code;
}

// In a folder we may not write, a WAL file cannot get its index; read the main file as it is.
int OpenImmutable(const std::string& path, Db& db) {
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2((UriOf(path) + "?immutable=1").c_str(), &raw,
                               SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    db.reset(raw);
    return code;
}

}  // namespace

SaveFileReader::Result SaveFileReader::Read(const std::string& path) {
    std::error_code error;
    auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) return {};
    if (!std::filesystem::is_regular_file(status)) return Invalid("it is not a file");
    if (std::filesystem::file_size(path, error) == 0 && !error) return Invalid("the file is empty");
    Db db;
    int code = OpenReadOnly(path, db);
    if (code != SQLITE_OK) return Failure(db.get(), code);
    Result result = ReadOpen(db.get());
    int primary = result.code & 0xff;
    // SQLite needs the WAL index at the first query, not on opening, so this failure arrives
    // through ReadOpen's code. A busy or I/O error gets no second attempt.
    if (result.status != Status::Unavailable || (primary != SQLITE_CANTOPEN && primary != SQLITE_READONLY))
        return result;
    if (OpenImmutable(path, db) != SQLITE_OK) return result;
    Result again = ReadOpen(db.get());
    if (again.status == Status::Ok)
        Log::Warning("Save file " + path + " read without its journal: " + result.error);
    // Anything but Ok from the second attempt is discarded in favour of the first result. A file
    // that looks damaged without its journal thus stays Unavailable and is not replaced.
    return again.status == Status::Ok ? again : result;
}

SaveFileReader::Result SaveFileReader::ReadOpen(sqlite3* db) {
    SqliteStatement check(db, "PRAGMA integrity_check");
    int code = check.Step();
    if (code != SQLITE_ROW) return Failure(db, code);
    if (check.ColumnText(0) != "ok") return Invalid("integrity check: " + std::string(check.ColumnText(0)));
    check = SqliteStatement();
    SqliteStatement header(db, "PRAGMA user_version");
    if ((code = header.Step()) != SQLITE_ROW) return Failure(db, code);
    Result result;
    result.status = Status::Ok;
    result.version = static_cast<int>(header.ColumnInt64(0));
    header = SqliteStatement();
    if (!CheckVersion(db, result) || !HasSettingsTable(db, result)) return result;
    ReadRows(db, result);
    return result;
}

// A header version is believed only when the file's own record agrees, or when it is one of
// the versions that kept no record; anything else is a damaged header.
bool SaveFileReader::CheckVersion(sqlite3* db, Result& result) {
    // With kVersion 2, header 1 without a record passes, header 1 with record 2 is Invalid, header
    // 3 with record 3 is Newer, and header 3 without a record is Invalid.
    int version = result.version;
    int recorded = SaveFormat::RecordedVersion(db);
    bool known = SaveFormat::IsOlder(version) ? recorded == -1
                                              : version >= SaveFormat::kVersion && recorded == version;
    if (!known) {
        result = Invalid("its header names format " + std::to_string(version) +
                         (recorded == -1 ? "" : " but it records format " + std::to_string(recorded)));
        return false;
    }
    if (version <= SaveFormat::kVersion) return true;
    result.status = Status::Newer;
    result.error = "it has format version " + std::to_string(version) + "; this game reads up to " +
                   std::to_string(SaveFormat::kVersion);
    return false;
}

bool SaveFileReader::HasSettingsTable(sqlite3* db, Result& result) {
    SqliteStatement table(db, "SELECT 1 FROM sqlite_schema WHERE name = 'settings' AND type = 'table'");
    int found = table.Step();
    if (found == SQLITE_ROW) return true;
    // SQLITE_DONE without a row means a sound database that is not a save; other codes are SQLite
    // failures and go through Failure.
    result = found == SQLITE_DONE ? Invalid("it holds no settings table") : Failure(db, found);
    return false;
}

void SaveFileReader::ReadRows(sqlite3* db, Result& result) {
    bool summed = !SaveFormat::IsOlder(result.version);
    SqliteStatement rows(db, summed ? "SELECT key, type, value, sum FROM settings ORDER BY key"
                                    : "SELECT key, type, value FROM settings ORDER BY key");
    if (rows.PrepareCode() != SQLITE_OK) {
        result = Failure(db, rows.PrepareCode());
        return;
    }
    int code;
    while ((code = rows.Step()) == SQLITE_ROW) {
        if (ReadRow(rows, summed, result.entries)) continue;
        result = Invalid("the row " + std::string(rows.ColumnText(0)) + " fails its checksum");
        return;
    }
    if (code != SQLITE_DONE) result = Failure(db, code);
}

bool SaveFileReader::ReadRow(const SqliteStatement& row, bool summed, std::vector<StoreEntry>& entries) {
    std::string key(row.ColumnText(0));
    std::optional<StoreValue> value = SaveRowSum::Read(row, 1, 2);
    if (summed) {
        // In a summed file an unreadable value is as bad as a wrong sum and makes ReadRows reject
        // the whole file. An older file has no sums, so there the row is skipped and the scan goes
        // on.
        if (!value || row.ColumnInt64(3) != SaveRowSum::Of(key, *value)) return false;
    } else if (!value) {
        Log::Warning("Save file key " + key + " holds an unreadable " + std::string(row.ColumnText(1)) +
                     " value; left out");
        return true;
    }
    entries.push_back({std::move(key), std::move(*value)});
    return true;
}

SaveFileReader::Result SaveFileReader::Invalid(std::string why) {
    Result result;
    result.status = Status::Invalid;
    result.error = std::move(why);
    return result;
}

SaveFileReader::Result SaveFileReader::Failure(sqlite3* db, int code) {
    Result result;
    // The message belongs to the connection, so it is copied while Read still holds that open.
    // Without a connection only the code can be put into words.
    result.error = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    result.status = IsInvalidFile(code) ? Status::Invalid : Status::Unavailable;
    result.code = code;
    return result;
}

}  // namespace engine
