/*
 * Repairs or creates the save at a path, then reports what can be read there. Prepare clears
 * leftovers, reads the file and acts on the status: a damaged save is replaced, a missing one is
 * restored from a backup or created fresh, and other results are returned with the save untouched.
 * New files are built under a neighbouring name and renamed into place once complete, so an
 * interruption leaves the old state or the new one, not half a file.
 */
#include "platform/store/SaveRecovery.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>

#include "platform/core/Log.h"
#include "platform/store/SaveFileQuarantine.h"
#include "platform/store/SaveFormat.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
void RemoveWithJournals(const std::string& path) {
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(path + suffix, error);
}

std::string BuiltBeside(const std::string& path) { return path + ".restore"; }

// Both names lie in the same folder, so the rename replaces the old file in one step. It moves the
// main file alone, so the database must be closed first, with nothing left in a WAL. On failure
// the built file is deleted.
bool RenameInto(const std::string& from, const std::string& path) {
    std::error_code error;
    fs::rename(from, path, error);
    if (!error) return true;
    Log::Error("Could not put " + from + " in place of " + path + ": " + error.message());
    RemoveWithJournals(from);
    return false;
}
}  // namespace

SaveFileReader::Result SaveRecovery::Prepare(const std::string& path, const SaveBackups& backups) {
    RemoveLeftovers(path, backups);
    SaveFileReader::Result read = SaveFileReader::Read(path);
    if (read.status == SaveFileReader::Status::Invalid) Replace(path, backups, read);
    else if (read.status != SaveFileReader::Status::Missing) return read;
    else if (!RestoreMissing(path, backups)) CreateFresh(path);
    // Read again rather than assume success: if Replace gave up, the damaged file is still there
    // and comes back as Invalid.
    return SaveFileReader::Read(path);
}

void SaveRecovery::RemoveLeftovers(const std::string& path, const SaveBackups& backups) {
    // A file built beside the save or a backup half written when the game was stopped.
    for (const std::string& file : {BuiltBeside(path), path + ".new", backups.TempPath()}) {
        std::error_code error;
        if (!fs::exists(file, error)) continue;
        Log::Warning("Removed " + file + ", left over from a write that was interrupted");
        RemoveWithJournals(file);
    }
}

// The order matters: the replacement is complete before the damaged file or its journals are
// touched, so a failed build returns with them where they were. The rename comes after KeepAside,
// as it would otherwise destroy the only copy of the damaged bytes.
void SaveRecovery::Replace(const std::string& path, const SaveBackups& backups,
                           const SaveFileReader::Result& damaged) {
    std::optional<SaveBackups::Backup> backup = backups.NewestGood();
    std::string notice =
        backup ? "Your save was damaged; your progress from " + SaveBackups::LocalTime(backup->stamp) +
                     " was restored"
               : "Your save was damaged and no backup could be restored; a new game was started";
    std::string built = BuiltBeside(path);
    bool restored = backup && SaveBackups::PrepareRestore(*backup, built, notice);
    // Reached without a good backup and also when copying one failed. The text is given anew
    // because `notice` may already promise restored progress.
    if (!restored &&
        !BuildFresh(built, "Your save was damaged and no backup could be restored; a new game was started"))
        return;
    Step("built");
    std::optional<std::string> aside = SaveFileQuarantine::KeepAside(path, SaveFileQuarantine::UtcStamp());
    if (!aside) return RemoveWithJournals(built);  // the damaged file stays, and is reported as unreadable
    Step("kept aside");
    if (!RenameInto(built, path)) return;
    Step("in place");
    std::string what = "Save file " + path + " is damaged (" + damaged.error + "); kept it as " + *aside;
    if (restored) return Log::Error(what + " and restored the backup " + backup->path);
    Log::Error(what + "; no good backup in " + backups.Folder() + ", so a new game starts");
}

// There is no old file to keep aside here, so "built" is followed directly by "in place". On
// false, Prepare goes on to CreateFresh.
bool SaveRecovery::RestoreMissing(const std::string& path, const SaveBackups& backups) {
    std::optional<SaveBackups::Backup> backup = backups.NewestGood();
    if (!backup) return false;
    std::string notice = "Your save was missing; your progress from " +
                         SaveBackups::LocalTime(backup->stamp) + " was restored";
    std::string built = BuiltBeside(path);
    if (!SaveBackups::PrepareRestore(*backup, built, notice)) return false;
    Step("built");
    if (!RenameInto(built, path)) return false;
    Step("in place");
    Log::Error("Save file " + path + " is missing; restored the backup " + backup->path);
    return true;
}

bool SaveRecovery::CreateFresh(const std::string& path, std::string_view notice) {
    // Built beside and renamed into place: a crash never leaves an empty save behind.
    std::string built = path + ".new";
    return BuildFresh(built, notice) && RenameInto(built, path);
}

bool SaveRecovery::BuildFresh(const std::string& file, std::string_view notice) {
    // SQLite would open an existing file instead of starting an empty one, and a failed
    // PrepareRestore may have left one under this name.
    RemoveWithJournals(file);
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
    bool ok = code == SQLITE_OK &&
              sqlite3_exec(raw, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
              SaveFormat::Create(raw) &&
              (notice.empty() || SaveFormat::SetMeta(raw, SaveFormat::kNoticeMeta, notice));
    // The message has to be copied before the reset, which closes the connection that owns it.
    // Closing also folds the WAL into the main file, which the later rename relies on.
    std::string error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
    db.reset();
    if (ok) return true;
    Log::Error("Could not create the save file " + file + ": " + error);
    RemoveWithJournals(file);
    return false;
}

// Tells the hook, if one is set, which stage has just been completed, so that it can act between
// two stages.
void SaveRecovery::Step(std::string_view step) {
    if (stepHook) stepHook(step);
}

}  // namespace engine
