#include "platform/store/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>

#include "platform/core/Log.h"
#include "platform/store/SaveFileQuarantine.h"

namespace engine {

namespace {
constexpr std::string_view kInt = "int";
constexpr std::string_view kFloat = "float";
constexpr std::string_view kString = "string";

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)"
    " WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

// What says the file itself is broken, as opposed to a folder, lock or disk that will not let us in.
bool IsInvalidFile(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

std::string AbsolutePath(const std::string& path) {
    // Also keeps names like ":memory:" or "file:…" from meaning anything special to SQLite.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? "./" + path : absolute.string();
}

void CreateFolderOf(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) Log::Error("Could not create the save folder " + folder.string() + ": " + error.message());
}
}  // namespace

void SqliteSettingsStore::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqliteSettingsStore::SqliteSettingsStore(const std::string& path) : path_(AbsolutePath(path)) { Open(); }

SqliteSettingsStore::~SqliteSettingsStore() { CommitFrame(); }

void SqliteSettingsStore::Open() {
    CreateFolderOf(path_);
    OpenResult result = TryOpen();
    if (result == OpenResult::Invalid) MoveAsideAndRestart(result);
    if (result == OpenResult::Ok) return;
    Close();
    Log::Error("Could not open save file " + path_ + " (" + openError_ +
               "); progress is kept in memory only until the game closes");
}

void SqliteSettingsStore::MoveAsideAndRestart(OpenResult& result) {
    Close();
    std::optional<std::string> aside = SaveFileQuarantine::MoveAside(path_, SaveFileQuarantine::UtcStamp());
    if (!aside) {
        result = OpenResult::Unavailable;
        return;
    }
    Log::Error("Save file " + path_ + " is not a valid database (" + openError_ + "); moved it to " + *aside +
               " and started a new one");
    result = TryOpen();
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::TryOpen() {
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path_.c_str(), &db,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(db);
    if (code != SQLITE_OK) return Fail(code);
    sqlite3_busy_timeout(db, 2000);
    // Everything that reads comes first, so a file found broken is moved aside as it was.
    for (auto step : {&SqliteSettingsStore::CheckIntegrity, &SqliteSettingsStore::Load,
                      &SqliteSettingsStore::Configure, &SqliteSettingsStore::Prepare}) {
        OpenResult result = (this->*step)();
        if (result != OpenResult::Ok) return result;
    }
    return OpenResult::Ok;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::Configure() {
    SqliteStatement journal(db_.get(), "PRAGMA journal_mode = WAL");
    int code = journal.Step();
    if (code != SQLITE_ROW) return Fail(code);
    if (journal.ColumnText(0) != "wal") Log::Warning("Save file " + path_ + " cannot use a WAL journal here");
    if (sqlite3_db_readonly(db_.get(), "main") == 1) {
        openError_ = "the file is read-only";
        return OpenResult::Unavailable;
    }
    // In WAL mode NORMAL keeps every commit through a crash of the game; Save() covers power loss.
    code = sqlite3_exec(db_.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return Fail(code);
    code = sqlite3_exec(db_.get(), kSchema, nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? OpenResult::Ok : Fail(code);
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::CheckIntegrity() {
    SqliteStatement check(db_.get(), "PRAGMA integrity_check");
    int code = check.Step();
    if (code != SQLITE_ROW) return Fail(code);
    if (check.ColumnText(0) == "ok") return OpenResult::Ok;
    openError_ = "integrity check: " + std::string(check.ColumnText(0));
    return OpenResult::Invalid;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::Prepare() {
    sqlite3* db = db_.get();
    sql_.emplace(Statements{{db, "BEGIN IMMEDIATE"},
                            {db, "COMMIT"},
                            {db, "ROLLBACK"},
                            {db, kUpsert},
                            {db, "DELETE FROM settings WHERE key = ?1"},
                            {db, "DELETE FROM settings"}});
    for (const SqliteStatement* s :
         {&sql_->begin, &sql_->commit, &sql_->rollback, &sql_->upsert, &sql_->remove, &sql_->removeAll}) {
        if (s->PrepareCode() != SQLITE_OK) return Fail(s->PrepareCode());
    }
    return OpenResult::Ok;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::Load() {
    SqliteStatement table(db_.get(), "SELECT 1 FROM sqlite_schema WHERE name = 'settings'");
    int found = table.Step();
    if (found == SQLITE_DONE) return OpenResult::Ok;
    if (found != SQLITE_ROW) return Fail(found);
    // An existing table must take our writes too, before anything is written to the file.
    SqliteStatement upsert(db_.get(), kUpsert);
    if (upsert.PrepareCode() != SQLITE_OK) return Fail(upsert.PrepareCode());
    SqliteStatement rows(db_.get(), "SELECT key, type, value FROM settings");
    if (rows.PrepareCode() != SQLITE_OK) return Fail(rows.PrepareCode());
    int code;
    while ((code = rows.Step()) == SQLITE_ROW) LoadRow(rows);
    return code == SQLITE_DONE ? OpenResult::Ok : Fail(code);
}

void SqliteSettingsStore::LoadRow(const SqliteStatement& row) {
    std::string_view key = row.ColumnText(0);
    std::string_view type = row.ColumnText(1);
    if (type == kInt) {
        std::int64_t value = row.ColumnInt64(2);
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            cache_.SetInt(key, static_cast<int>(value));
            return;
        }
    } else if (type == kFloat) {
        cache_.SetFloat(key, static_cast<float>(row.ColumnDouble(2)));
        return;
    } else if (type == kString) {
        cache_.SetString(key, row.ColumnText(2));
        return;
    }
    Log::Warning("Save file key " + std::string(key) + " holds an unreadable " + std::string(type) +
                 " value; left out");
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::Fail(int code) {
    openError_ = db_ ? ErrorText() : sqlite3_errstr(code);
    return IsInvalidFile(code) ? OpenResult::Invalid : OpenResult::Unavailable;
}

void SqliteSettingsStore::Close() {
    // A broken file stays byte for byte as it was: no checkpoint folds the journal into it.
    if (db_) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sql_.reset();
    db_.reset();
    cache_.DeleteAll();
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
    Write(key, kInt, value);
}

void SqliteSettingsStore::SetFloat(std::string_view key, float value) {
    cache_.SetFloat(key, value);
    Write(key, kFloat, static_cast<double>(value));
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
    cache_.SetString(key, value);
    Write(key, kString, value);
}

void SqliteSettingsStore::DeleteKey(std::string_view key) {
    cache_.DeleteKey(key);
    if (!BeginWrite()) return;
    sql_->remove.Bind(1, key);
    Report(sql_->remove.Run(), "delete", key);
}

void SqliteSettingsStore::DeleteAll() {
    cache_.DeleteAll();
    if (BeginWrite()) Report(sql_->removeAll.Run(), "delete", "(all)");
}

void SqliteSettingsStore::CommitFrame() {
    if (!inTransaction_) return;
    inTransaction_ = false;
    if (sql_->commit.Run() == SQLITE_DONE) return;
    Log::Error("Could not write this frame's changes to the save file " + path_ + ": " + ErrorText());
    if (!sqlite3_get_autocommit(db_.get())) sql_->rollback.Run();
}

void SqliteSettingsStore::Save() {
    CommitFrame();
    if (!db_) return;
    int code = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code != SQLITE_OK) Log::Warning("Could not checkpoint the save file " + path_ + ": " + ErrorText());
}

template <class T>
void SqliteSettingsStore::Write(std::string_view key, std::string_view type, T value) {
    if (!BeginWrite()) return;
    sql_->upsert.Bind(1, key);
    sql_->upsert.Bind(2, type);
    sql_->upsert.Bind(3, value);
    Report(sql_->upsert.Run(), "store", key);
}

bool SqliteSettingsStore::BeginWrite() {
    if (!db_) return false;
    if (inTransaction_) return true;
    if (sql_->begin.Run() != SQLITE_DONE) {
        Log::Error("Could not start writing to the save file " + path_ + ": " + ErrorText());
        return false;
    }
    inTransaction_ = true;
    return true;
}

void SqliteSettingsStore::Report(int code, std::string_view what, std::string_view key) {
    if (code == SQLITE_DONE) return;
    Log::Error("Could not " + std::string(what) + " key " + std::string(key) + " in the save file " + path_ +
               ": " + ErrorText());
}

std::string SqliteSettingsStore::ErrorText() const { return db_ ? sqlite3_errmsg(db_.get()) : "no database"; }

}  // namespace engine
