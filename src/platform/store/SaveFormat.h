#pragma once

#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

// The layout of a save file and its version (SQLite's user_version in the file header).
// Version 0 is every save written before the file had a version; 1 added the version; 2 a
// checksum on every row and the file's own record of its version in save_meta, so a damaged
// header is told apart from a file of a newer game. Only the layout: the keys inside are the
// game's, which renames them through numbered steps of its own.
class SaveFormat {
public:
    static constexpr int kVersion = 2;
    static constexpr const char* kSchema =
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value,"
        " sum INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID;"
        " CREATE TABLE IF NOT EXISTS save_meta (name TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

    // Lays out an empty database as a save of kVersion.
    static bool Create(sqlite3* db);
    // Brings a file of an older version up to kVersion, inside the caller's transaction.
    // Every change of the layout adds its step here, and only here.
    static bool Migrate(sqlite3* db, int fromVersion);
    // The version written in the file header, or -1 when it cannot be read.
    static int VersionOf(sqlite3* db);
    // The version the file records of itself (save_meta), or -1 when it keeps none.
    static int RecordedVersion(sqlite3* db);
    // A version some release of the game wrote before this one.
    static bool IsOlder(int version) { return version == 0 || version == 1; }

    // What the player is to be told at the next start, until seen (a restore, a new game).
    static constexpr std::string_view kNoticeMeta = "notice";
    // The highest backup sequence handed out; backups may be removed, it never goes down.
    static constexpr std::string_view kSequenceMeta = "backup_sequence";

    // save_meta: small facts about the file, not part of the game's values.
    static bool SetMeta(sqlite3* db, std::string_view name, std::string_view value);
    static bool RemoveMeta(sqlite3* db, std::string_view name);
    static std::optional<std::string> GetMeta(sqlite3* db, std::string_view name);
};

}  // namespace engine
