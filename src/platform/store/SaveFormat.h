#pragma once

struct sqlite3;

namespace engine {

// The layout of a save file and its version (SQLite's user_version in the file header).
// Version 0 is every save written before the file had a version.
class SaveFormat {
public:
    static constexpr int kVersion = 1;
    static constexpr const char* kSchema =
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)"
        " WITHOUT ROWID";

    // Brings a file of an older version up to kVersion, inside the caller's transaction.
    // Every change of the layout adds its step here, and only here.
    static bool Migrate(sqlite3* db, int fromVersion);
    // The version written in the file header, or -1 when it cannot be read.
    static int VersionOf(sqlite3* db);
};

}  // namespace engine
