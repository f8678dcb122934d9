#pragma once

#include <string>
#include <vector>

#include "platform/store/StoreEntry.h"

struct sqlite3;

namespace engine {

class SqliteStatement;

// Reads a save file without changing a byte of it: its check, its version and every value.
class SaveFileReader {
public:
    enum class Status {
        Ok,
        Missing,      // no file: a new game
        Invalid,      // damaged, empty or not a save: to be moved aside
        Newer,        // written by a newer game (the file's own record agrees): left alone
        Unavailable,  // there but not readable here (permissions, locks, I/O)
    };
    struct Result {
        Status status = Status::Missing;
        std::string error;  // why, for the log
        int version = 0;
        std::vector<StoreEntry> entries;
        int code = 0;  // SQLite's result code of a failure
    };

    static Result Read(const std::string& path);

private:
    static Result ReadOpen(sqlite3* db);
    static bool CheckVersion(sqlite3* db, Result& result);
    static bool HasSettingsTable(sqlite3* db, Result& result);
    static void ReadRows(sqlite3* db, Result& result);
    // False when a checked row does not match its sum (or holds what no version writes).
    static bool ReadRow(const SqliteStatement& row, bool summed, std::vector<StoreEntry>& entries);
    static Result Invalid(std::string why);
    static Result Failure(sqlite3* db, int code);
};

}  // namespace engine
