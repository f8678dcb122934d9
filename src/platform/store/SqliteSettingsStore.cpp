/*
 * Keeps the settings in a memory cache that answers every read, and copies changes to an SQLite
 * file in transactions. Opening takes the lock, lets recovery put a save in place, fills the cache
 * and then opens the file for writing; where one of these fails, the store goes on in memory and
 * queues nothing. Setters only note which keys changed. CommitFrame and Save flush these keys with
 * the pending clear and meta values, and a failed flush keeps them all for the next try.
 * CommitFrame also moves a backup job forward in small steps.
 */
#include "platform/store/SqliteSettingsStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/core/IWallClock.h"
#include "platform/core/Log.h"
#include "platform/store/BackupJob.h"
#include "platform/store/SaveRecovery.h"
#include "platform/store/SaveFormat.h"
#include "platform/store/SaveRowSum.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
// WriteKey binds by these numbers: 1 the key, 2 the type name, 3 the value, 4 the sum. An existing
// row is replaced in all three other columns, so its sum always belongs to its value.
constexpr const char* kUpsert =
    "INSERT INTO settings (key, type, value, sum) VALUES (?1, ?2, ?3, ?4)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value, sum = excluded.sum";
// A disk that refused a write is asked again this much later, not on every frame.
constexpr auto kRetryEvery = std::chrono::seconds(1);
// The part of a frame a backup may take.
constexpr auto kBackupBudget = std::chrono::microseconds(1000);
// How often (wall seconds) the backup tiers are looked at.
constexpr std::int64_t kBackupCheckEvery = 5;
// Room the save keeps for its own writes (its journal grows to 1 MB before a checkpoint
// copies it into the file): backups never take it.
constexpr std::uint64_t kHeadroom = 2u << 20;
// Pages of 4 KB the journal may hold before it is copied into the file.
constexpr int kJournalPages = 256;

std::string AbsolutePath(const std::string& path) {
    // Also keeps names like ":memory:" or "file:…" from meaning anything special to SQLite.
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    // Where no absolute path can be had, the "./" still keeps the name from starting with ":" or
    // "file:".
    return error ? "./" + path : absolute.string();
}

void CreateFolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    std::error_code error;
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) Log::Error("Could not create the save folder " + folder.string() + ": " + error.message());
}

// Device and inode tell one file from another under the same name. A file that cannot be looked at
// gives {0, 0}, which differs from the id of a real one, so a deleted save counts as moved.
std::pair<std::uint64_t, std::uint64_t> FileId(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return {0, 0};
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

std::string WhyNotWritten(int code) {
    // The low byte of an extended code is its primary code: SQLITE_READONLY_DBMOVED, 1032, gives
    // 8, SQLITE_READONLY.
    switch (code & 0xff) {
        case SQLITE_FULL: return "the disk is full";
        case SQLITE_READONLY: return "the save file is read-only";
        default: return "the save file cannot be written";
    }
}

std::string CannotKeep(const std::string& why) { return "Progress cannot be saved: " + why; }
}  // namespace

void SqliteSettingsStore::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

// The folder is made first: the lock file lives in it.
SqliteSettingsStore::SqliteSettingsStore(const std::string& path, const IWallClock* backupClock)
    : path_(AbsolutePath(path)), clock_(backupClock), lock_((CreateFolderOf(path_), path_)), backups_(path_) {
    Open();
}

// The job works on db_, so it goes first. What changed since the last flush is then written.
SqliteSettingsStore::~SqliteSettingsStore() {
    job_.reset();
    if (db_ && HasPending()) Flush();
}

void SqliteSettingsStore::Open() {
    // Without the lock the file is not even read: the cache stays empty and changes live in memory
    // only, so two games never write one save.
    if (!lock_.Held()) {
        mode_ = Mode::InUse;
        Log::Error("Save file " + path_ + " is in use by another game; it is left alone");
        return Notice("The save is in use by another Barnstack game");
    }
    SaveFileReader::Result read = SaveRecovery::Prepare(path_, backups_);
    switch (read.status) {
        case SaveFileReader::Status::Ok: return Use(read);
        case SaveFileReader::Status::Newer:
            return GoMemoryOnly(
                "Save file " + path_ + " was left untouched: " + read.error,
                CannotKeep("the save was made by a newer version of the game and was left untouched"));
        case SaveFileReader::Status::Missing:
            return GoMemoryOnly("Could not create the save file " + path_,
                                CannotKeep("the save file cannot be created"));
        default:
            return GoMemoryOnly("Could not open save file " + path_ + " (" + read.error + ")",
                                CannotKeep("the save file cannot be opened"));
    }
}

// The values go straight into the cache and not through the store's own setters, so loading marks
// no key as changed. The cache is filled before the writer is tried, so a save that can only be
// read still gives the player their progress.
void SqliteSettingsStore::Use(const SaveFileReader::Result& read) {
    for (const StoreEntry& e : read.entries) {
        if (auto* i = std::get_if<int>(&e.value)) cache_.SetInt(e.key, *i);
        if (auto* f = std::get_if<float>(&e.value)) cache_.SetFloat(e.key, *f);
        if (auto* s = std::get_if<std::string>(&e.value)) cache_.SetString(e.key, *s);
    }
    if (OpenWriter()) {
        mode_ = Mode::Writable;
        fileId_ = FileId(path_);
        return ReadMeta();
    }
    std::string why = sqlite3_db_readonly(db_.get(), "main") == 1 ? "the save file is read-only"
                                                                  : "the save file cannot be written";
    Log::Error("Save file " + path_ + " was read but cannot be written (" + ErrorText() +
               "); progress is kept in memory only until the game closes");
    // Statements belong to the connection, so they are dropped before it.
    sql_.reset();
    db_.reset();
    mode_ = Mode::ReadOnly;
    Notice(CannotKeep(why));
}

// A notice kept in the file is told again at every start until the player has seen it.
void SqliteSettingsStore::ReadMeta() {
    if (std::optional<std::string> notice = SaveFormat::GetMeta(db_.get(), SaveFormat::kNoticeMeta)) {
        noticeStored_ = true;
        Notice(*notice);
    }
    // Numbering goes on from the higher of the save's own count and the backups on disk, as a save
    // put back from an older copy can lag behind: with 7 stored and a backup numbered 12, the next
    // is 13. Text that is not a number leaves 0.
    std::optional<std::string> sequence = SaveFormat::GetMeta(db_.get(), SaveFormat::kSequenceMeta);
    std::int64_t stored = 0;
    if (sequence) std::from_chars(sequence->data(), sequence->data() + sequence->size(), stored);
    sequence_ = std::max(stored, backups_.HighestSequence());
}

bool SqliteSettingsStore::OpenWriter() {
    sqlite3* raw = nullptr;
    // Opened without the CREATE flag, so a missing file is an error and not a new database without
    // tables. NOMUTEX leaves out SQLite's own locking: the connection must not be used by two
    // threads at once.
    int code = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite can return a handle even when opening fails, so it is owned before the code is
    // checked; it is then released, and its error text can still be read.
    db_.reset(raw);
    if (code != SQLITE_OK) return false;
    sqlite3_busy_timeout(raw, 2000);
    return Configure() && Prepare();
}

bool SqliteSettingsStore::Configure() {
    sqlite3* db = db_.get();
    if (sqlite3_db_readonly(db, "main") == 1) return false;
    SqliteStatement journal(db, "PRAGMA journal_mode = WAL");
    if (journal.Step() != SQLITE_ROW) return false;
    if (journal.ColumnText(0) != "wal") Log::Warning("Save file " + path_ + " cannot use a WAL journal here");
    journal = SqliteStatement();
    // In WAL mode NORMAL keeps every commit through a crash of the game; Save() covers power loss.
    // The journal is checkpointed by 1 MB at the latest (the browser's build does it sooner)
    // and cut back to 256 KB after, so it stays small.
    SqliteStatement checkpoint(db, "PRAGMA wal_autocheckpoint");
    // The limit is only ever lowered: SQLite's usual 1000 pages become 256, while a build set to
    // fewer keeps its own number.
    if (checkpoint.Step() == SQLITE_ROW && checkpoint.ColumnInt64(0) > kJournalPages)
        sqlite3_wal_autocheckpoint(db, kJournalPages);
    checkpoint = SqliteStatement();
    if (sqlite3_exec(db, "PRAGMA synchronous = NORMAL; PRAGMA journal_size_limit = 262144; BEGIN IMMEDIATE",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    // Taking the write lock proves the file and its folder take writes; old files are brought up to date.
    int version = SaveFormat::VersionOf(db);
    // Migration runs inside the transaction opened above, so a failure part of the way is rolled
    // back and the file keeps its old format.
    bool migrated = version == SaveFormat::kVersion || SaveFormat::Migrate(db, version);
    if (migrated && version != SaveFormat::kVersion)
        Log::Info("Save file " + path_ + " moved from format " + std::to_string(version) + " to " +
                  std::to_string(SaveFormat::kVersion));
    bool ok = migrated && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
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
    // A statement that does not compile, for want of the table for example, makes the open fail
    // here and not at the first write.
    for (const SqliteStatement* s :
         {&sql_->begin, &sql_->commit, &sql_->rollback, &sql_->upsert, &sql_->remove, &sql_->removeAll}) {
        if (s->PrepareCode() != SQLITE_OK) return false;
    }
    return true;
}

// Reads and setters go on working on the cache in this mode, but MarkDirty drops the key, so no
// write is ever tried.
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

// Only the key is noted as changed. The value is fetched from the cache when it is written, so
// many changes within a frame cost one row write.
void SqliteSettingsStore::SetInt(std::string_view key, int value) {
    cache_.SetInt(key, value);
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
    // The key is now marked but absent from the cache, which WriteKey takes as the order to delete
    // its row.
    MarkDirty(key);
}

void SqliteSettingsStore::DeleteAll() {
    cache_.DeleteAll();
    // Changes noted earlier are covered by emptying the table. Keys set after this are noted anew
    // and written after the clear, in the same transaction.
    dirty_.clear();
    clearAll_ = mode_ == Mode::Writable;
}

void SqliteSettingsStore::MarkDirty(std::string_view key) {
    // The lookup comes first so that a key already noted does not cost a new string.
    if (mode_ == Mode::Writable && dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void SqliteSettingsStore::CommitFrame() {
    RunWriters();
    if (mode_ != Mode::Writable) return;
    // After a failure the next try waits for retryAt_, measured on the steady clock so that a
    // changed system time cannot move it. Save does not wait.
    if (HasPending() && (!failing_ || std::chrono::steady_clock::now() >= retryAt_)) Flush();
    StepBackup();
}

void SqliteSettingsStore::Save() {
    RunWriters();
    if (mode_ != Mode::Writable) return;
    // A backup under way is given up; a later check starts it again if one is still due.
    job_.reset();
    if (HasPending()) Flush();
    // WriteAgain may have run within Flush and left no connection.
    if (!db_) return;
    // A passive checkpoint copies the journal into the file without waiting for others. With
    // synchronous NORMAL a commit alone is not synced to disk, but a checkpoint is, and this is
    // what carries the values through a power loss.
    int code = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code != SQLITE_OK) Log::Warning("Could not checkpoint the save file " + path_ + ": " + ErrorText());
}

// Deleted (or replaced) under a running game: an "ok" must still mean the value is on disk.
bool SqliteSettingsStore::FileMoved() const { return FileId(path_) != fileId_; }

void SqliteSettingsStore::WriteAgain() {
    // After an attempt that could not create the file there is no connection, so the removal is
    // not logged again at each retry.
    if (db_) Log::Error("Save file " + path_ + " was removed while playing; writing it again from the game");
    sql_.reset();
    db_.reset();
    CreateFolderOf(path_);
    if (!SaveRecovery::CreateFresh(path_) || !OpenWriter()) return;
    fileId_ = FileId(path_);
    // The new file holds none of the values, so the whole cache is queued, not just the latest
    // changes.
    clearAll_ = true;
    for (const StoreEntry& e : cache_.Entries()) dirty_.insert(e.key);
    Notice("The save file was removed while playing; it was written again");
}

void SqliteSettingsStore::Flush() {
    if (!db_ || FileMoved()) WriteAgain();
    // What is pending is forgotten only after the commit succeeded. Clearing it earlier would lose
    // changes when a write fails.
    if (db_ && WritePending()) {
        dirty_.clear();
        meta_.clear();
        clearAll_ = false;
        if (!failing_) return;
        failing_ = false;
        Log::Info("Save file " + path_ + " takes writes again; nothing was lost");
        Notice("Progress is being saved again");
        return;
    }
    WriteFailed();
}

// The clear must come before the keys, or it would delete the rows just written. A false return
// can leave the transaction open; WriteFailed rolls it back.
bool SqliteSettingsStore::WritePending() {
    if (sql_->begin.Run() != SQLITE_DONE) return false;
    bool ok = !clearAll_ || sql_->removeAll.Run() == SQLITE_DONE;
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) ok = WriteKey(*it);
    return ok && WriteMeta() && sql_->commit.Run() == SQLITE_DONE;
}

bool SqliteSettingsStore::WriteMeta() {
    for (const auto& [name, value] : meta_) {
        bool ok =
            value ? SaveFormat::SetMeta(db_.get(), name, *value) : SaveFormat::RemoveMeta(db_.get(), name);
        if (!ok) return false;
    }
    return true;
}

// Queued to go out in the same transaction as the values, so the two reach the file together. A
// later value for a name replaces the earlier one, and an empty optional removes the name.
void SqliteSettingsStore::SetMeta(std::string_view name, std::optional<std::string> value) {
    if (mode_ == Mode::Writable) meta_.insert_or_assign(std::string(name), std::move(value));
}

bool SqliteSettingsStore::WriteKey(const std::string& key) {
    const StoreValue* value = cache_.Find(key);
    if (!value) {
        sql_->remove.Bind(1, key);
        return sql_->remove.Run() == SQLITE_DONE;
    }
    sql_->upsert.Bind(1, key);
    // The sum is taken from the cached value, by the function that defines it for every row, and
    // must change along with type and value.
    sql_->upsert.Bind(4, SaveRowSum::Of(key, *value));
    if (auto* i = std::get_if<int>(value)) {
        sql_->upsert.Bind(2, "int");
        sql_->upsert.Bind(3, *i);
    } else if (auto* f = std::get_if<float>(value)) {
        sql_->upsert.Bind(2, "float");
        // A double holds every float exactly, so narrowing it on reading gives back the same value
        // and the same sum.
        sql_->upsert.Bind(3, static_cast<double>(*f));
    } else {
        sql_->upsert.Bind(2, "string");
        sql_->upsert.Bind(3, std::get<std::string>(*value));
    }
    return sql_->upsert.Run() == SQLITE_DONE;
}

void SqliteSettingsStore::WriteFailed() {
    // Code and text are taken before the rollback, which would replace them with its own result.
    int code = db_ ? sqlite3_extended_errcode(db_.get()) : SQLITE_CANTOPEN;
    std::string error = ErrorText();
    // SQLite rolls back by itself on some errors, a full disk among them. Autocommit is off only
    // while a transaction is still open, so the rollback runs only when there is one to end.
    if (db_ && !sqlite3_get_autocommit(db_.get())) sql_->rollback.Run();
    retryAt_ = std::chrono::steady_clock::now() + kRetryEvery;
    // The save's own writes come before its backups.
    if ((code & 0xff) == SQLITE_FULL) backups_.DropOldest();
    // The player and the log are told once for a run of failures. The steps above it are repeated
    // at each failed try, so a disk that stays full gives up old backups one try at a time.
    if (failing_) return;
    failing_ = true;
    // Everything stays in memory and is written again once the file takes it.
    Log::Error("Could not write to the save file " + path_ + ": " + error + "; will try again");
    problem_ = CannotKeep(WhyNotWritten(code));
    Notice(problem_);
}

void SqliteSettingsStore::StepBackup() {
    if (!clock_ || failing_ || !db_) return;
    if (!job_) {
        std::int64_t now = Now();
        // After a check at 1000, a call at 1003 returns and one at 1005 looks again. A clock set
        // back to 900 also looks at once, where the difference alone would hold backups off until
        // it caught up.
        if (now >= lastCheck_ && now - lastCheck_ < kBackupCheckEvery) return;
        lastCheck_ = now;
        jobTiers_ = backups_.DueTiers(now);
        if (jobTiers_.empty() || !RoomForBackup()) return;
        jobStamp_ = now;
        job_ = std::make_unique<BackupJob>(db_.get(), backups_.TempPath());
        return;
    }
    // The checked copy is filed on the frame after the check: each frame does one of these.
    if (job_->Current() == BackupJob::State::Done) backups_.Keep(jobTiers_, jobStamp_, NextSequence());
    // A job that is done or has failed is dropped here, so a failure logged below is cleared on
    // the next frame and a later check can start afresh.
    if (job_->Current() != BackupJob::State::Running) return job_.reset();
    if (job_->Step(kBackupBudget) == BackupJob::State::Failed)
        Log::Warning("Backup of " + path_ + " failed: " + job_->Error());
}

// A backup is about as big as the save: it is taken only when the save keeps its headroom
// after it, and with the disk short of that the oldest backups give the save room back.
bool SqliteSettingsStore::RoomForBackup() {
    std::error_code error;
    auto size = fs::file_size(path_, error);
    std::uint64_t save = error ? 0 : static_cast<std::uint64_t>(size);
    std::uint64_t free = backups_.FreeBytes();
    if (free < kHeadroom) backups_.DropOldest();
    // The size is counted twice: once for the copy and once more as a margin. A save of 1 MB needs
    // 2 + 2 = 4 MB free. Room won by DropOldest counts only at the next check, since `free` was
    // measured before it.
    if (free >= kHeadroom + 2 * save) return true;
    if (!shortOfRoom_) Log::Warning("Backups of " + path_ + " wait: the disk is nearly full");
    shortOfRoom_ = true;
    return false;
}

bool SqliteSettingsStore::BackupNow() {
    if (mode_ != Mode::Writable) return false;
    job_.reset();
    // Pending changes are written first because the copy is made from the database. If that fails
    // the copy would lack them, so no backup is made.
    if (HasPending()) Flush();
    if (failing_) return false;
    BackupJob job(db_.get(), backups_.TempPath());
    // The copy must be done after this one Step; any other state counts as a failure, as there is
    // no later frame to go on with it.
    if (job.Step(std::chrono::microseconds(0)) == BackupJob::State::Done &&
        backups_.Keep({std::string(SaveBackups::kManual)}, Now(), NextSequence()))
        return true;
    Log::Error("Could not back up " + path_ + ": " + job.Error());
    return false;
}

// The new number reaches the file with the next flush. If the game ends before that, ReadMeta
// still finds it from the backup filed under it.
std::int64_t SqliteSettingsStore::NextSequence() {
    SetMeta(SaveFormat::kSequenceMeta, std::to_string(++sequence_));
    return sequence_;
}

bool SqliteSettingsStore::RestoreBackup(const SaveBackups::Backup& backup, std::string_view notice) {
    // The backup is read and checked in full before anything changes, and the current values are
    // then backed up. If either fails, the store keeps what it has.
    SaveFileReader::Result read = SaveFileReader::Read(backup.path);
    if (read.status != SaveFileReader::Status::Ok) {
        Log::Warning("Backup " + backup.path + " cannot be used: " + read.error);
        return false;
    }
    if (!BackupNow()) return false;
    // The clear, the restored values and the notice stay queued until Save writes them in one
    // transaction, so a crash leaves either the old values or the restored ones.
    DeleteAll();
    for (const StoreEntry& e : read.entries) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>) SetInt(e.key, v);
                else if constexpr (std::is_same_v<T, float>) SetFloat(e.key, v);
                else SetString(e.key, v);
            },
            e.value);
    }
    // Kept with the restored values: a crash before the player saw it still tells it next time.
    SetMeta(SaveFormat::kNoticeMeta, std::string(notice));
    noticeStored_ = true;
    Save();
    Log::Info("Restored the backup " + backup.path + " into " + path_);
    return true;
}

// Clears the stored notice with the next flush. Without one in the file there is nothing to queue,
// so calling this again costs no write.
void SqliteSettingsStore::NoticesSeen() {
    if (!noticeStored_) return;
    noticeStored_ = false;
    SetMeta(SaveFormat::kNoticeMeta, std::nullopt);
}

// The list is handed over and left empty, so each notice is given out once.
std::vector<std::string> SqliteSettingsStore::TakeNotices() { return std::exchange(notices_, {}); }

void SqliteSettingsStore::Notice(std::string text) { notices_.push_back(std::move(text)); }

std::string SqliteSettingsStore::ErrorText() const { return db_ ? sqlite3_errmsg(db_.get()) : "no database"; }

// BackupNow needs a time stamp even in a store built without a clock, where StepBackup does
// nothing; the system clock then gives it.
std::int64_t SqliteSettingsStore::Now() const {
    if (clock_) return clock_->NowSeconds();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace engine
