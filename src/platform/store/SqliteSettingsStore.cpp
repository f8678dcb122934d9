/*
 * Keeps settings in an in-memory cache and carries changes to an SQLite file in batches. Opening
 * reads the file into the cache, then tries to get a writing connection; mode_ records how far
 * that got. Setters change the cache and put only the key in dirty_, and Flush later looks up the
 * current values and commits them together. Pending changes are forgotten only after a commit
 * succeeds, while failing_ slows the retries and holds back periodic backups. After construction
 * db_ and sql_ are set only in Writable mode, so a null db_ is enough to skip file work.
 */
#include "platform/store/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/core/IWallClock.h"
#include "platform/core/Log.h"
#include "platform/store/BackupJob.h"
#include "platform/store/SaveFileQuarantine.h"
#include "platform/store/SaveFormat.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
// The parameter numbers are the positions WriteKey binds: key, type name, value. An existing key
// has its row updated in place.
constexpr const char* kUpsert =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
// A disk that refused a write is asked again this much later, not on every frame.
constexpr auto kRetryEvery = std::chrono::seconds(1);
// The part of a frame a backup may take.
constexpr auto kBackupBudget = std::chrono::microseconds(1000);
// How often (wall seconds) the backup tiers are looked at.
constexpr std::int64_t kBackupCheckEvery = 5;

std::string AbsolutePath(const std::string& path) {
    // Also keeps names like ":memory:" or "file:…" from meaning anything special to SQLite.
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    // Even the fallback stays a plain file name: ":memory:" becomes "./:memory:".
    return error ? "./" + path : absolute.string();
}

void CreateFolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    std::error_code error;
    // A failure is only logged here; Open then finds no usable file and settles the mode.
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) Log::Error("Could not create the save folder " + folder.string() + ": " + error.message());
}

void RemoveWithJournals(const std::string& path) {
    std::error_code error;
    // The empty suffix removes the database itself. Journals have to go with it, since SQLite
    // could apply a leftover one to a new file of the same name. Errors are ignored because some
    // of these files are normally absent.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(path + suffix, error);
}

std::string WhyNotWritten(int code) {
    // The low byte of an extended SQLite code is its primary code: SQLITE_READONLY_DBMOVED is
    // 1032, and 1032 & 0xff gives 8, SQLITE_READONLY.
    switch (code & 0xff) {
        case SQLITE_FULL: return "the disk is full";
        case SQLITE_READONLY: return "the save file is read-only";
        default: return "the save file cannot be written";
    }
}

std::string CannotKeep(const std::string& why) { return "Progress cannot be saved: " + why; }
}  // namespace

// The v2 close accepts a connection that still has statements or backups open and finishes closing
// once they are gone.
void SqliteSettingsStore::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

// backups_ is built from path_, so path_ must stay declared before it in the class.
SqliteSettingsStore::SqliteSettingsStore(const std::string& path, const IWallClock* backupClock)
    : path_(AbsolutePath(path)), clock_(backupClock), backups_(path_) {
    Open();
}

SqliteSettingsStore::~SqliteSettingsStore() {
    // The backup job was given the raw connection, so it ends while db_ is still open. The flush
    // after it is the last attempt to write pending changes, made even if the retry time has not
    // come.
    job_.reset();
    if (db_ && HasPending()) Flush();
}

void SqliteSettingsStore::Open() {
    CreateFolderOf(path_);
    SaveFileReader::Result read = SaveFileReader::Read(path_);
    if (read.status == SaveFileReader::Status::Invalid) {
        Recover(read);
        // Recovery and creation both end in a second read, so a restored or new file reaches the
        // cache by the same path as a healthy one. If the file could not be moved aside, this read
        // still says Invalid and the default case below handles it.
        read = SaveFileReader::Read(path_);
    } else if (read.status == SaveFileReader::Status::Missing && CreateFresh()) {
        read = SaveFileReader::Read(path_);
    }
    switch (read.status) {
        case SaveFileReader::Status::Ok: return Use(read);
        case SaveFileReader::Status::Newer:
            return GoMemoryOnly("Save file " + path_ + " was left untouched: " + read.error,
                                CannotKeep("the save was made by a newer version of the game and was left untouched"));
        case SaveFileReader::Status::Missing:
            return GoMemoryOnly("Could not create the save file " + path_, CannotKeep("the save file cannot be created"));
        default:
            return GoMemoryOnly("Could not open save file " + path_ + " (" + read.error + ")",
                                CannotKeep("the save file cannot be opened"));
    }
}

void SqliteSettingsStore::Recover(const SaveFileReader::Result& damaged) {
    std::optional<std::string> aside = SaveFileQuarantine::MoveAside(path_, SaveFileQuarantine::UtcStamp());
    if (!aside) return;  // the damaged file stays where it is, and is reported as unreadable
    std::string what = "Save file " + path_ + " is damaged (" + damaged.error + "); kept it as " + *aside;
    std::optional<SaveBackups::Backup> backup = backups_.NewestGood();
    // The damaged file has already been moved, so path_ is free for the copy. A failed copy falls
    // through to a new game.
    if (backup && SaveBackups::CopyInto(*backup, path_)) {
        Log::Error(what + " and restored the backup " + backup->path);
        Notice("Your save was damaged; your progress from " + SaveBackups::LocalClock(backup->stamp) +
               " was restored");
        return;
    }
    Log::Error(what + "; no good backup in " + backups_.Folder() + ", so a new game starts");
    Notice("Your save was damaged and no backup could be restored; a new game was started");
    // The result is not needed here: Open reads the path again and reports a missing file if this
    // failed.
    CreateFresh();
}

bool SqliteSettingsStore::CreateFresh() {
    // Built beside and renamed into place: a crash never leaves an empty save behind.
    std::string temp = path_ + ".new";
    RemoveWithJournals(temp);
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite can hand back a connection even when opening fails, so it is owned before the code is
    // looked at.
    std::unique_ptr<sqlite3, Closer> db(raw);
    std::string setup = std::string("PRAGMA journal_mode = WAL; ") + SaveFormat::kSchema +
                        "; PRAGMA user_version = " + std::to_string(SaveFormat::kVersion);
    if (code == SQLITE_OK) code = sqlite3_exec(raw, setup.c_str(), nullptr, nullptr, nullptr);
    // The message belongs to the connection and must be copied before the close below. Without a
    // connection, only the code can be turned into text.
    std::string error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
    // Closing before the rename lets SQLite fold the WAL into the main file, so the single file
    // that is moved holds the whole schema.
    db.reset();
    std::error_code moved;
    if (code == SQLITE_OK) fs::rename(temp, path_, moved);
    if (code == SQLITE_OK && !moved) return true;
    Log::Error("Could not create the save file " + path_ + ": " + (moved ? moved.message() : error));
    RemoveWithJournals(temp);
    return false;
}

void SqliteSettingsStore::Use(const SaveFileReader::Result& read) {
    // The cache is filled before a writer is tried, so the player keeps their progress for this
    // session even when the file takes no writes.
    for (const StoreEntry& e : read.entries) {
        if (auto* i = std::get_if<int>(&e.value)) cache_.SetInt(e.key, *i);
        if (auto* f = std::get_if<float>(&e.value)) cache_.SetFloat(e.key, *f);
        if (auto* s = std::get_if<std::string>(&e.value)) cache_.SetString(e.key, *s);
    }
    if (OpenWriter()) {
        mode_ = Mode::Writable;
        return;
    }
    // The reason and the error text both come from the connection, so they are gathered before it
    // is dropped.
    std::string why = sqlite3_db_readonly(db_.get(), "main") == 1 ? "the save file is read-only"
                                                                  : "the save file cannot be written";
    Log::Error("Save file " + path_ + " was read but cannot be written (" + ErrorText() +
               "); progress is kept in memory only until the game closes");
    // Statements are finalized before their connection goes. With db_ null, CommitFrame and Save
    // return at once, and outside Writable mode MarkDirty records nothing.
    sql_.reset();
    db_.reset();
    mode_ = Mode::ReadOnly;
    Notice(CannotKeep(why));
}

bool SqliteSettingsStore::OpenWriter() {
    sqlite3* raw = nullptr;
    // Without the CREATE flag a file that has vanished is an error, not a new empty save. NOMUTEX
    // means this connection must not be used by two threads at once.
    int code = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(raw);
    if (code != SQLITE_OK) return false;
    // Waits up to two seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(raw, 2000);
    return Configure() && Prepare();
}

bool SqliteSettingsStore::Configure() {
    sqlite3* db = db_.get();
    // SQLite may open a write-protected file read-only although writing was asked for, so a
    // successful open does not prove enough.
    if (sqlite3_db_readonly(db, "main") == 1) return false;
    SqliteStatement journal(db, "PRAGMA journal_mode = WAL");
    if (journal.Step() != SQLITE_ROW) return false;
    if (journal.ColumnText(0) != "wal") Log::Warning("Save file " + path_ + " cannot use a WAL journal here");
    journal = SqliteStatement();
    // In WAL mode NORMAL keeps every commit through a crash of the game; Save() covers power loss.
    if (sqlite3_exec(db, "PRAGMA synchronous = NORMAL; BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    // Taking the write lock proves the file and its folder take writes; old files are brought up to date.
    int version = SaveFormat::VersionOf(db);
    // A file already in the current format skips Migrate. Otherwise the migration runs inside the
    // open transaction, so its changes are committed together or not at all.
    bool migrated = version == SaveFormat::kVersion || SaveFormat::Migrate(db, version);
    if (migrated && version != SaveFormat::kVersion)
        Log::Info("Save file " + path_ + " moved from format " + std::to_string(version) + " to " +
                  std::to_string(SaveFormat::kVersion));
    bool ok = migrated && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Undoes a partial migration, or ends a transaction whose commit failed. Returning false then
    // makes Use fall back to ReadOnly.
    if (!ok) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

bool SqliteSettingsStore::Prepare() {
    sqlite3* db = db_.get();
    sql_.emplace(Statements{{db, "BEGIN IMMEDIATE"},
                            {db, "COMMIT"},
                            {db, "ROLLBACK"},
                            {db, kUpsert},
                            {db, "DELETE FROM settings WHERE key = ?1"},
                            {db, "DELETE FROM settings"}});
    // Each statement is checked once here, so the write path can run them without asking whether
    // they compiled. Pointers are used because statements cannot be copied.
    for (const SqliteStatement* s :
         {&sql_->begin, &sql_->commit, &sql_->rollback, &sql_->upsert, &sql_->remove, &sql_->removeAll}) {
        if (s->PrepareCode() != SQLITE_OK) return false;
    }
    return true;
}

void SqliteSettingsStore::GoMemoryOnly(const std::string& why, const std::string& tellPlayer) {
    Log::Error(why + "; progress is kept in memory only until the game closes");
    mode_ = Mode::MemoryOnly;
    Notice(tellPlayer);
}

int SqliteSettingsStore::GetInt(std::string_view key, int defaultValue) const {
    return cache_.GetInt(key, defaultValue);
}

float SqliteSettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return cache_.GetFloat(key, defaultValue);
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return cache_.GetString(key, defaultValue);
}

bool SqliteSettingsStore::HasKey(std::string_view key) const { return cache_.HasKey(key); }

void SqliteSettingsStore::SetInt(std::string_view key, int value) {
    cache_.SetInt(key, value);
    // Only the key is noted, after the cache has changed. A key set three times before a flush is
    // written once, with its last value.
    MarkDirty(key);
}

void SqliteSettingsStore::SetFloat(std::string_view key, float value) {
    cache_.SetFloat(key, value);
    MarkDirty(key);
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
    cache_.SetString(key, value);
    MarkDirty(key);
}

void SqliteSettingsStore::DeleteKey(std::string_view key) {
    cache_.DeleteKey(key);
    // A deleted key is dirty too: WriteKey finds no value for it in the cache and removes its row.
    MarkDirty(key);
}

void SqliteSettingsStore::DeleteAll() {
    cache_.DeleteAll();
    // Earlier changes no longer matter once all rows are to be deleted. Keys set after this become
    // dirty again and are written after the delete, in the same transaction.
    dirty_.clear();
    clearAll_ = mode_ == Mode::Writable;
}

void SqliteSettingsStore::MarkDirty(std::string_view key) {
    // The set compares string views directly, so a key that is already dirty costs no new string.
    if (mode_ == Mode::Writable && dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void SqliteSettingsStore::CommitFrame() {
    if (!db_) return;
    // While writes fail, frames before retryAt_ skip the flush, so a bad disk does not cost time
    // on every frame.
    if (HasPending() && (!failing_ || std::chrono::steady_clock::now() >= retryAt_)) Flush();
    StepBackup();
}

void SqliteSettingsStore::Save() {
    if (!db_) return;
    // Drops a backup in progress; a later StepBackup can start another. The flush below ignores
    // retryAt_, because an explicit save should try now.
    job_.reset();
    if (HasPending()) Flush();
    // A passive checkpoint copies what it can from the WAL without waiting for other connections.
    int code = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code != SQLITE_OK) Log::Warning("Could not checkpoint the save file " + path_ + ": " + ErrorText());
}

void SqliteSettingsStore::Flush() {
    if (WritePending()) {
        // Cleared only after a successful commit; on failure both stay as they are, and the next
        // flush writes the full set again.
        dirty_.clear();
        clearAll_ = false;
        if (!failing_) return;
        failing_ = false;
        Log::Info("Save file " + path_ + " takes writes again; nothing was lost");
        Notice("Progress is being saved again");
        return;
    }
    WriteFailed();
}

bool SqliteSettingsStore::WritePending() {
    // If the transaction cannot begin, nothing has been written. A later failure stops the loop
    // and leaves any open transaction for WriteFailed to roll back.
    if (sql_->begin.Run() != SQLITE_DONE) return false;
    bool ok = !clearAll_ || sql_->removeAll.Run() == SQLITE_DONE;
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) ok = WriteKey(*it);
    return ok && sql_->commit.Run() == SQLITE_DONE;
}

bool SqliteSettingsStore::WriteKey(const std::string& key) {
    const StoreValue* value = cache_.Find(key);
    if (!value) {
        sql_->remove.Bind(1, key);
        return sql_->remove.Run() == SQLITE_DONE;
    }
    sql_->upsert.Bind(1, key);
    if (auto* i = std::get_if<int>(value)) {
        sql_->upsert.Bind(2, "int");
        sql_->upsert.Bind(3, *i);
    } else if (auto* f = std::get_if<float>(value)) {
        sql_->upsert.Bind(2, "float");
        // Widening a float to double is exact, so narrowing it again gives the same float.
        sql_->upsert.Bind(3, static_cast<double>(*f));
    } else {
        sql_->upsert.Bind(2, "string");
        sql_->upsert.Bind(3, std::get<std::string>(*value));
    }
    return sql_->upsert.Run() == SQLITE_DONE;
}

void SqliteSettingsStore::WriteFailed() {
    // The code and message are taken first, since the rollback would replace them on the
    // connection.
    int code = sqlite3_extended_errcode(db_.get());
    std::string error = ErrorText();
    // Autocommit is on when no transaction is open, either because BEGIN failed or because SQLite
    // has already rolled back, as it may on a full disk.
    if (!sqlite3_get_autocommit(db_.get())) sql_->rollback.Run();
    retryAt_ = std::chrono::steady_clock::now() + kRetryEvery;
    // Each failure moves the retry time, but only the first of a run is logged and shown to the
    // player.
    if (failing_) return;
    failing_ = true;
    // Everything stays in memory and is written again once the file takes it.
    Log::Error("Could not write to the save file " + path_ + ": " + error + "; will try again");
    Notice(CannotKeep(WhyNotWritten(code)));
}

void SqliteSettingsStore::StepBackup() {
    if (!clock_ || failing_) return;
    if (!job_) {
        std::int64_t now = Now();
        // With lastCheck_ at 100, a time of 103 waits and 105 checks. A time of 90 also checks, so
        // a clock set back cannot stall backups until it catches up.
        if (now >= lastCheck_ && now - lastCheck_ < kBackupCheckEvery) return;
        lastCheck_ = now;
        jobTiers_ = backups_.DueTiers(now);
        if (jobTiers_.empty()) return;
        // The copy is filed under the time it was begun, even if it takes many frames to finish.
        jobStamp_ = now;
        job_ = std::make_unique<BackupJob>(db_.get(), backups_.TempPath());
        return;
    }
    // The checked copy is filed on the frame after the check: each frame does one of these.
    if (job_->Current() == BackupJob::State::Done) backups_.Keep(jobTiers_, jobStamp_);
    // Done and Failed both end the job here, one frame after Step reported them.
    if (job_->Current() != BackupJob::State::Running) return job_.reset();
    if (job_->Step(kBackupBudget) == BackupJob::State::Failed)
        Log::Warning("Backup of " + path_ + " failed: " + job_->Error());
}

bool SqliteSettingsStore::BackupNow() {
    if (mode_ != Mode::Writable) return false;
    // The job in progress uses the same temporary path as the one below, so it must end first.
    job_.reset();
    if (HasPending()) Flush();
    // Flush returns nothing, so failing_ tells whether the file now holds the latest values; a
    // backup without them is refused.
    if (failing_) return false;
    BackupJob job(db_.get(), backups_.TempPath());
    // The copy has to be complete after this single call; any state but Done counts as a failure.
    if (job.Step(std::chrono::microseconds(0)) == BackupJob::State::Done &&
        backups_.Keep({std::string(SaveBackups::kManual)}, Now()))
        return true;
    Log::Error("Could not back up " + path_ + ": " + job.Error());
    return false;
}

std::optional<std::int64_t> SqliteSettingsStore::RestoreNewestBackup() {
    std::optional<SaveBackups::Backup> backup = backups_.NewestGood();
    if (!backup) return std::nullopt;
    SaveFileReader::Result read = SaveFileReader::Read(backup->path);
    // The backup's values are already in memory when BackupNow files another copy. Both conditions
    // are settled before DeleteAll, so a refusal leaves the current values alone.
    if (read.status != SaveFileReader::Status::Ok || !BackupNow()) return std::nullopt;
    DeleteAll();
    for (const StoreEntry& e : read.entries) {
        std::visit([&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) SetInt(e.key, v);
            else if constexpr (std::is_same_v<T, float>) SetFloat(e.key, v);
            else SetString(e.key, v);
        }, e.value);
    }
    // The delete and the restored values are still pending here, so they go to the file in one
    // transaction.
    Save();
    Log::Info("Restored the backup " + backup->path + " into " + path_);
    return backup->stamp;
}

// Handing the list over empties it, so each notice is delivered once.
std::vector<std::string> SqliteSettingsStore::TakeNotices() { return std::exchange(notices_, {}); }

void SqliteSettingsStore::Notice(std::string text) { notices_.push_back(std::move(text)); }

std::string SqliteSettingsStore::ErrorText() const { return db_ ? sqlite3_errmsg(db_.get()) : "no database"; }

std::int64_t SqliteSettingsStore::Now() const {
    // Without a clock periodic backups are off, but BackupNow still needs a stamp and takes it
    // from the system.
    if (clock_) return clock_->NowSeconds();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace engine
